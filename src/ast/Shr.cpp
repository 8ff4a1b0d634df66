/*
 * Passes text and audio files to the platform's share sheet with one fixed set of options;
 * isSupported stays false until init stores what the sheet's start returned.
 */
#include "ast/Shr.h"
#include "plat/ShareSheet.h"

bool Shr::isSupported = false;

void Shr::reset() { isSupported = false; }

namespace {
ShareSheet::Options options()
{
    return {QStringLiteral("share with..."), true, QRectF(447, 937, 50, 40), QStringLiteral("up")};
}
}

void Shr::init()
{
    isSupported = ShareSheet::start();
}

void Shr::shareTxt(const QString& text) { ShareSheet::shareText(text, options()); }

void Shr::shareMp3(const QString& nativePath, const QString& name)
{
    ShareSheet::shareFile(nativePath, name, QStringLiteral("audio/*"), options());
}
