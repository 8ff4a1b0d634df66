/*
 * Writes a ZIP with libzip to a temporary file and returns its bytes, or an empty array when the
 * archive cannot be opened, closed or read back. A name ending in "/" becomes a folder, whose
 * content is not used.
 */
#include "TestZip.h"
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <zip.h>

QByteArray TestZip::make(const QList<Entry>& entries)
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/a.zip")).toUtf8();
    int err = 0;
    zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return {};
    QList<QByteArray> keep; // libzip reads the buffers at close
    for (const Entry& e : entries) {
        keep.append(e.content);
        const QByteArray name = e.name.toUtf8();
        zip_int64_t i = -1;
        if (name.endsWith('/')) {
            i = zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* s = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
            i = zip_file_add(z, name.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // The archive owns the source once it is added, so it is freed here only after a
            // failed add.
            if (i < 0)
                zip_source_free(s);
        }
        // Unix mode bits sit in the upper 16 bits of the external attributes.
        if (i >= 0 && e.link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    if (zip_close(z) != 0)
        return {};
    QFile f(QString::fromUtf8(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
