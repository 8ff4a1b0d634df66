#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The regular files of folders, links left out, each with its size and its first bytes: what
// a store's listing needs of every file without a look at each by path. The folders are read
// on pool threads, several at once.
class DirScan {
public:
    struct File {
        QString name;
        qint64 size = 0;
        QByteArray head; // up to the bytes asked for; fewer when the file is shorter
    };
    // The files of each folder, in the order of the folders given, each folder's sorted by
    // name; a folder that is missing, a link or unreadable gives none.
    static QList<QList<File>> scan(const QStringList& folders, int headBytes);
    static QList<File> scan(const QString& folder, int headBytes);
};
