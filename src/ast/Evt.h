#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

// The app-wide event bus: one dispatcher and one text payload. send() stores the payload and
// then calls the handlers of the named event at once, in the order they were registered.
// A handler is known by its owner: registering the same owner for the same name again has no
// effect. Handlers read the payload at once: a send made inside a handler replaces it for
// the handlers that run after.
class Evt {
public:
    static inline const QString SND_EVENT = QStringLiteral("snd_Event");
    static inline const QString DWN_EVENT = QStringLiteral("dwn_Event");
    static inline const QString SHW_UPDATE = QStringLiteral("shw_Update");
    static inline const QString PKG_PLAYER_EVENT = QStringLiteral("pkg_Player_Event");
    static inline const QString LOD_EVENT = QStringLiteral("lod_Event");

    class Dispatcher {
    public:
        // An owner that is a QObject is dropped by itself when it is destroyed.
        void add(const QString& name, QObject* owner, std::function<void()> fn);
        void add(const QString& name, const void* owner, std::function<void()> fn);
        void remove(const QString& name, const void* owner);
        bool has(const QString& name, const void* owner) const;
        void dispatch(const QString& name);

    private:
        struct H {
            QString name;
            const void* owner;
            bool isObject;
            QPointer<QObject> obj;
            std::function<void()> fn;
            quint64 id;
        };
        QList<H> hs;
        quint64 next = 0;
    };

    static Dispatcher e;
    static QString txt;
    // Every field back to its start value (tests).
    static void reset();
    static void send(const QString& name, const QString& text = QString());
};
