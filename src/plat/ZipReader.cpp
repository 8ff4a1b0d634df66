/*
 * Opens a ZIP archive from bytes in memory and reads its entries through libzip, which is loaded
 * at run time. The constructor lists every entry up front, and read() then fetches one by its
 * place in that list. Every libzip call goes through the one table that lib() fills, and that
 * table may be used only when its ok flag is set. A failed opening leaves no handle, no entries
 * and a message in err.
 */
#include "plat/ZipReader.h"
#include "plat/Log.h"
#include <QLibrary>
#include <sys/stat.h>
#include <zip.h>

namespace {
// The ZIP library is loaded at its first use rather than with the app: most starts open no
// archive, and the library, with the cryptography library it brings, would add several
// milliseconds to every start. Its functions keep the types its header gives them.
struct Lib {
    bool ok = false;
    QString why;
    decltype(&zip_error_init) error_init = nullptr;
    decltype(&zip_error_fini) error_fini = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&zip_source_free) source_free = nullptr;
    decltype(&zip_open_from_source) open_from_source = nullptr;
    decltype(&zip_get_num_entries) get_num_entries = nullptr;
    decltype(&zip_stat_init) stat_init = nullptr;
    decltype(&zip_stat_index) stat_index = nullptr;
    decltype(&zip_file_get_external_attributes) file_get_external_attributes = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_fopen_index) fopen_index = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_strerror) strerror = nullptr;
};

template <typename F> bool resolve(QLibrary& so, const char* name, F& to)
{
    to = reinterpret_cast<F>(so.resolve(name));
    return to != nullptr;
}

const Lib& lib()
{
    // Filled once, at the first call. A failed load is kept as well, so later readers get the same
    // message without another attempt.
    static const Lib z = [] {
        Lib r;
        // Kept loaded to the end: archives may be read at any time.
        QLibrary so(QStringLiteral("zip"), QV_LIBZIP_MAJOR);
        if (!so.load()) {
            r.why = QStringLiteral("the ZIP library could not be loaded: ") + so.errorString();
            qCWarning(lcFile).noquote() << r.why;
            return r;
        }
        // The chain stops at the first missing name, so errorString() below tells of that one. The
        // pointers after it stay null.
        r.ok = resolve(so, "zip_error_init", r.error_init) && resolve(so, "zip_error_fini", r.error_fini)
            && resolve(so, "zip_error_strerror", r.error_strerror)
            && resolve(so, "zip_source_buffer_create", r.source_buffer_create)
            && resolve(so, "zip_source_free", r.source_free) && resolve(so, "zip_open_from_source", r.open_from_source)
            && resolve(so, "zip_get_num_entries", r.get_num_entries) && resolve(so, "zip_stat_init", r.stat_init)
            && resolve(so, "zip_stat_index", r.stat_index)
            && resolve(so, "zip_file_get_external_attributes", r.file_get_external_attributes)
            && resolve(so, "zip_discard", r.discard) && resolve(so, "zip_fopen_index", r.fopen_index)
            && resolve(so, "zip_fread", r.fread) && resolve(so, "zip_fclose", r.fclose)
            && resolve(so, "zip_strerror", r.strerror);
        if (!r.ok) {
            r.why = QStringLiteral("the ZIP library lacks a function: ") + so.errorString();
            qCWarning(lcFile).noquote() << r.why;
        }
        return r;
    }();
    return z;
}
} // namespace

ZipReader::ZipReader(const QByteArray& bytes) : data(bytes)
{
    if (!lib().ok) {
        err = lib().why;
        return;
    }
    zip_error_t ze;
    lib().error_init(&ze);
    // The 0 leaves the buffer with this object: libzip reads straight from data, which must stay
    // unchanged as long as the archive is open.
    zip_source_t* src = lib().source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &ze);
    if (!src) {
        err = QString::fromUtf8(lib().error_strerror(&ze));
        lib().error_fini(&ze);
        return;
    }
    zip_t* z = lib().open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!z) {
        err = QString::fromUtf8(lib().error_strerror(&ze));
        // Only a successful opening takes over the source; after a failure it must be freed here.
        lib().source_free(src);
        lib().error_fini(&ze);
        return;
    }
    lib().error_fini(&ze);
    za = z;
    const zip_int64_t n = lib().get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t s;
        lib().stat_init(&s);
        // One unreadable entry closes the whole archive, so a place in list is always the same
        // index in the archive.
        if (lib().stat_index(z, zip_uint64_t(i), 0, &s) != 0 || !(s.valid & ZIP_STAT_NAME)) {
            err = QStringLiteral("unreadable entry");
            lib().discard(z);
            za = nullptr;
            list.clear();
            return;
        }
        Entry e;
        e.name = QString::fromUtf8(s.name);
        // A size too large for qint64 turns negative here, and read() refuses it.
        e.size = (s.valid & ZIP_STAT_SIZE) ? qint64(s.size) : 0;
        e.isDir = e.name.endsWith('/');
        zip_uint8_t os = 0;
        zip_uint32_t attr = 0;
        // Unix archives keep the file mode in the upper 16 bits. For example 0xA1FF0000 gives
        // 0xA1FF, whose type bits are 0xA000, a symbolic link. Entries from other systems are
        // never marked as links.
        if (lib().file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attr) == 0 && os == ZIP_OPSYS_UNIX)
            e.isLink = ((attr >> 16) & S_IFMT) == S_IFLNK;
        list.append(e);
    }
}

ZipReader::~ZipReader()
{
    // Closes without writing anything. The member data is still alive at this point, as members go
    // after the destructor's body.
    if (za)
        lib().discard(static_cast<zip_t*>(za));
}

bool ZipReader::read(int i, qint64 maxBytes, QByteArray* out)
{
    out->clear();
    if (!za || i < 0 || i >= list.size())
        return false;
    const qint64 want = list[i].size;
    // Checked before the buffer is sized, so a stated size cannot claim more memory than maxBytes.
    if (want < 0 || want > maxBytes)
        return false;
    zip_file_t* f = lib().fopen_index(static_cast<zip_t*>(za), zip_uint64_t(i), 0);
    if (!f) {
        err = QString::fromUtf8(lib().strerror(static_cast<zip_t*>(za)));
        return false;
    }
    out->resize(want);
    qint64 got = 0;
    // One call may give fewer bytes than asked for. Zero means the content has ended and a
    // negative value an error; both leave got short of want.
    while (got < want) {
        const zip_int64_t r = lib().fread(f, out->data() + got, zip_uint64_t(want - got));
        if (r <= 0)
            break;
        got += r;
    }
    // One byte more must not be there: the stated size is the whole content.
    char extra = 0;
    // A negative result, a read error at the end, also counts as a mismatch.
    const zip_int64_t more = got == want ? lib().fread(f, &extra, 1) : 0;
    lib().fclose(f);
    if (got != want || more != 0) {
        err = QStringLiteral("entry size does not match its content");
        out->clear();
        return false;
    }
    return true;
}
