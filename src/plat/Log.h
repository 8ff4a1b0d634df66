#pragma once
#include <QLoggingCategory>

// The app's logging categories. Storage errors ("Read ERR! ", "Save ERR! ") and the other
// traces are warnings in their category; QT_LOGGING_RULES turns any of them off or on.
Q_DECLARE_LOGGING_CATEGORY(lcFile)     // "qv.file": user files and data files
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)   // "qv.update": data updates
Q_DECLARE_LOGGING_CATEGORY(lcData)     // "qv.data": the data store's tables
Q_DECLARE_LOGGING_CATEGORY(lcTime)     // "qv.time": timers and countdowns
Q_DECLARE_LOGGING_CATEGORY(lcReader)   // "qv.reader": the verse reader
Q_DECLARE_LOGGING_CATEGORY(lcShare)    // "qv.share": sharing and copying
Q_DECLARE_LOGGING_CATEGORY(lcMedia)    // "qv.media": media players, local sounds, MPRIS
Q_DECLARE_LOGGING_CATEGORY(lcHelp)     // "qv.help": help pages (their sources and layout)
Q_DECLARE_LOGGING_CATEGORY(lcLife)     // "qv.life": the app's life cycle (foreground, end signals)
