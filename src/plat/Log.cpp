/*
 * Gives the declared categories their single definition; the quoted names are what logging rules
 * match against.
 */
#include "plat/Log.h"

Q_LOGGING_CATEGORY(lcFile, "qv.file")
Q_LOGGING_CATEGORY(lcUpdate, "qv.update")
Q_LOGGING_CATEGORY(lcData, "qv.data")
Q_LOGGING_CATEGORY(lcTime, "qv.time")
Q_LOGGING_CATEGORY(lcReader, "qv.reader")
Q_LOGGING_CATEGORY(lcShare, "qv.share")
Q_LOGGING_CATEGORY(lcMedia, "qv.media")
Q_LOGGING_CATEGORY(lcHelp, "qv.help")
Q_LOGGING_CATEGORY(lcLife, "qv.life")
