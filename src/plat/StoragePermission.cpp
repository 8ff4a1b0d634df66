/*
 * An override in forced, once set, wins over Cfg::storageDenied() until reset() empties it;
 * request() only counts and leaves the answer alone.
 */
#include "plat/StoragePermission.h"
#include "plat/Cfg.h"
#include <optional>

namespace {
std::optional<bool> forced;
int asked = 0;
}

bool StoragePermission::granted() { return forced ? *forced : !Cfg::storageDenied(); }
void StoragePermission::request() { ++asked; }
int StoragePermission::requests() { return asked; }
void StoragePermission::setGrantedForTests(bool on) { forced = on; }

void StoragePermission::reset()
{
    forced.reset();
    asked = 0;
}
