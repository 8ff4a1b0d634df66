#pragma once
#include <QRectF>
#include <QString>

// The device's share sheet. The desktop has none: it answers "not available", so every caller
// takes its own fallback. What was asked is kept for tests.
class ShareSheet {
public:
    struct Options {
        QString title;
        bool autoScale = true;
        QRectF anchor;
        QString arrow;
    };
    struct Last {
        QString text;
        QString path;
        QString name;
        QString type;
        Options options;
        int count = 0;
    };
    static bool start();            // true when the device has a share sheet
    static void shareText(const QString& text, const Options& o);
    static void shareFile(const QString& path, const QString& name, const QString& type, const Options& o);
    static const Last& last();
    static void setAvailableForTests(bool on);
    // None, nothing asked (tests).
    static void reset();
};
