#pragma once
#include <QUrl>

// The picture the desktop shows with the now-playing details: the app's own drawing, written
// once per run as a PNG into the storage folder, since the desktop reads it by its address.
class Artwork {
public:
    // The file:// address of the picture; empty when it could not be written.
    static QUrl url();
    // Written again at the next call (tests).
    static void reset();
};
