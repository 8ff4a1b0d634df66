#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Reads a ZIP archive held in memory: its entries' names, sizes, kinds and contents.
class ZipReader {
public:
    struct Entry {
        QString name;
        qint64 size = 0;      // uncompressed size as the archive states it
        bool isLink = false;  // a symbolic link stored as an entry
        bool isDir = false;
    };

    explicit ZipReader(const QByteArray& bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool isOpen() const { return za != nullptr; }
    QString error() const { return err; }
    const QList<Entry>& entries() const { return list; }
    // The content of entry i, or false when it cannot be read whole or exceeds maxBytes.
    bool read(int i, qint64 maxBytes, QByteArray* out);

private:
    QByteArray data;
    void* za = nullptr;
    QList<Entry> list;
    QString err;
};
