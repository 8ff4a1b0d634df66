/*
 * Answers who the player is, reading the desktop entry from the application when asked.
 */
#include "plat/MprisRoot.h"
#include <QGuiApplication>

MprisRoot::MprisRoot(QObject* parent) : QDBusAbstractAdaptor(parent) {}

QString MprisRoot::identity() const { return QStringLiteral("Quranvelun"); }

QString MprisRoot::desktopEntry() const { return QGuiApplication::desktopFileName(); }
