#include "plat/MprisRoot.h"

MprisRoot::MprisRoot(QObject* parent) : QDBusAbstractAdaptor(parent) {}

QString MprisRoot::identity() const { return QStringLiteral("Quranvelun"); }
