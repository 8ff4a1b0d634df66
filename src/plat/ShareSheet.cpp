/*
 * Records each share request in one process-wide record, which tests read back, and answers
 * start() from a switch that is off until set.
 */
#include "plat/ShareSheet.h"

namespace {
ShareSheet::Last rec;
bool avail = false;
}

bool ShareSheet::start() { return avail; }

void ShareSheet::shareText(const QString& text, const Options& o)
{
    // The old count is read before rec is replaced.
    rec = Last{text, {}, {}, {}, o, rec.count + 1};
}

void ShareSheet::shareFile(const QString& path, const QString& name, const QString& type, const Options& o)
{
    rec = Last{{}, path, name, type, o, rec.count + 1};
}

const ShareSheet::Last& ShareSheet::last() { return rec; }
void ShareSheet::setAvailableForTests(bool on) { avail = on; }

void ShareSheet::reset()
{
    rec = Last{};
    avail = false;
}
