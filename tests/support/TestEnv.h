#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh world for one test: the three storage roots in temporary folders and every holder
// back at its start value.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    QString storage() const;
    QString data() const;      // the app's data folder; shipped files go under data()/dta/
    QString documents() const;

    void putData(const QString& name, const QByteArray& bytes) const;    // dta/<name>
    void putStorage(const QString& path, const QByteArray& bytes) const; // app storage
    QByteArray storageFile(const QString& path) const;
    bool storageHas(const QString& path) const;

    static void resetHolders();
    // A committed media file of tests/fixtures/media by name; empty when it cannot be read.
    static QByteArray mediaFixture(const char* name);
    // size bytes that start like an MP3 (an empty ID3v2 tag) with fill after it: what the
    // audio store takes for a verse file, though no player could play it.
    static QByteArray mp3Like(int size, char fill = 'm');
    // An error page of size bytes, as a host or a captive portal sends it in place of a file.
    static QByteArray htmlPage(int size = 3000);

private:
    QTemporaryDir dir;
};
