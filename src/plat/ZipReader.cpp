#include "plat/ZipReader.h"
#include <sys/stat.h>
#include <zip.h>

ZipReader::ZipReader(const QByteArray& bytes) : data(bytes)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &ze);
    if (!src) {
        err = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return;
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!z) {
        err = QString::fromUtf8(zip_error_strerror(&ze));
        zip_source_free(src);
        zip_error_fini(&ze);
        return;
    }
    zip_error_fini(&ze);
    za = z;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t s;
        zip_stat_init(&s);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &s) != 0 || !(s.valid & ZIP_STAT_NAME)) {
            err = QStringLiteral("unreadable entry");
            zip_discard(z);
            za = nullptr;
            list.clear();
            return;
        }
        Entry e;
        e.name = QString::fromUtf8(s.name);
        e.size = (s.valid & ZIP_STAT_SIZE) ? qint64(s.size) : 0;
        e.isDir = e.name.endsWith('/');
        zip_uint8_t os = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attr) == 0 && os == ZIP_OPSYS_UNIX)
            e.isLink = ((attr >> 16) & S_IFMT) == S_IFLNK;
        list.append(e);
    }
}

ZipReader::~ZipReader()
{
    if (za)
        zip_discard(static_cast<zip_t*>(za));
}

bool ZipReader::read(int i, qint64 maxBytes, QByteArray* out)
{
    out->clear();
    if (!za || i < 0 || i >= list.size())
        return false;
    const qint64 want = list[i].size;
    if (want < 0 || want > maxBytes)
        return false;
    zip_file_t* f = zip_fopen_index(static_cast<zip_t*>(za), zip_uint64_t(i), 0);
    if (!f) {
        err = QString::fromUtf8(zip_strerror(static_cast<zip_t*>(za)));
        return false;
    }
    out->resize(want);
    qint64 got = 0;
    while (got < want) {
        const zip_int64_t r = zip_fread(f, out->data() + got, zip_uint64_t(want - got));
        if (r <= 0)
            break;
        got += r;
    }
    // One byte more must not be there: the stated size is the whole content.
    char extra = 0;
    const zip_int64_t more = got == want ? zip_fread(f, &extra, 1) : 0;
    zip_fclose(f);
    if (got != want || more != 0) {
        err = QStringLiteral("entry size does not match its content");
        out->clear();
        return false;
    }
    return true;
}
