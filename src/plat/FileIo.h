#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <future>
#include <optional>

// File work that runs off the UI thread, its end reported back on the UI thread.
class FileIo {
public:
    // Writes the bytes whole or not at all (creating folders on the way), then calls done with
    // the outcome on the UI thread, unless ctx has gone meanwhile; a failure is traced as
    // "Save ERR! ".
    static void writeAsync(const QString& absPath, const QByteArray& bytes, QObject* ctx,
                           std::function<void(bool ok)> done);
    // The same into a store folder: done(false), with nothing written or made anywhere, unless
    // writeWholeInside could write the file.
    static void writeAsyncInside(const QString& root, const QString& absPath, const QByteArray& bytes,
                                 QObject* ctx, std::function<void(bool ok)> done);
    // Starts removing a folder of a store off the UI thread, nothing reporting the end: a link
    // is removed as a link, never followed; a real folder goes with everything in it (links in
    // it removed as links) only when its real path lies inside the real path of root.
    static void removeTreeAsync(const QString& root, const QString& absPath);
    // Starts read on a pool thread at once; the future gives what it returned (or throws what
    // it threw). The job only reads: what it hands back (a step that stores the result) runs
    // where the future is taken.
    using Reading = std::function<std::function<void()>()>;
    static std::shared_future<std::function<void()>> readAhead(Reading read);
    // Waits until every background file job started so far has ended (tests, shutdown).
    static void waitIdle();
    // The synchronous whole-or-nothing write that both paths share: every byte is written and
    // flushed to a temporary file before it replaces the old one; when any is not (a full
    // disk) the old file stays as it was and the result is false.
    static bool writeWhole(const QString& absPath, const QByteArray& bytes, QString* error = nullptr);

    // A user file written behind the caller's back: whole or not at all, as writeWhole writes,
    // on a thread of its own, every path's writes one after another in the order given (one
    // still waiting for its turn is replaced by a newer one of its path). Until it has ended,
    // pending() gives its bytes, so that what reads the file sees them at once; a failure
    // leaves the old file and is traced as "Save ERR! ". The application's end waits for them.
    static void writeBehind(const QString& absPath, const QByteArray& bytes);
    static std::optional<QByteArray> pending(const QString& absPath);
    // Waits until every write behind has ended.
    static void flushWrites();
    // writeWhole into the store under root: refused (false, nothing written or made) when the
    // folder of the file does not lie inside root by its real path, links resolved, or when
    // the file itself is a link. The root itself may be a link (a documents folder may be one).
    static bool writeWholeInside(const QString& root, const QString& absPath, const QByteArray& bytes,
                                 QString* error = nullptr);
    // Removes a file of the store under root, a link as a link, only when its folder lies
    // inside root by its real path. True when the file is gone.
    static bool removeInside(const QString& root, const QString& absPath);
    // The real path of the folder that holds absPath when it lies inside the real path of root
    // (root itself included), else empty. Folders still missing are judged by the ones on the
    // way that exist; with make they are made, each inside the one before, so that no link on
    // the way leads the making out of root. Without make, the path given for a missing folder
    // is where it would be made (a file in the way is left to the write to fail on).
    static QString folderInside(const QString& root, const QString& absPath, bool make = false,
                                QString* error = nullptr);
};
