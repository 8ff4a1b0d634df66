#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Builds ZIP archives for the tests, links and hostile names included.
class TestZip {
public:
    struct Entry {
        QString name;
        QByteArray content;
        bool link = false; // stored as a symbolic link whose target is the content
    };
    static QByteArray make(const QList<Entry>& entries);
};
