#include "plat/StoragePermission.h"

namespace {
bool ok = true;
int asked = 0;
}

bool StoragePermission::granted() { return ok; }
void StoragePermission::request() { ++asked; }
int StoragePermission::requests() { return asked; }
void StoragePermission::setGrantedForTests(bool on) { ok = on; }
