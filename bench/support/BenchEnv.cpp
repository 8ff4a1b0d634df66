/*
 * Hands the app its settings through process environment variables; the platform choice counts
 * only if made before QApplication is constructed.
 */
#include "BenchEnv.h"
#include <QtGlobal>

void BenchEnv::set(const QString& storage)
{
    qputenv("QURANVELUN_STORAGE", storage.toUtf8());
    qputenv("QURANVELUN_DOCUMENTS", (storage + QStringLiteral("/docs")).toUtf8());
    qputenv("QURANVELUN_NATIVE_PLAYER", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
