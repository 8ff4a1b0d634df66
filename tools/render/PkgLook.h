#pragma once
#include <QString>
#include <functional>

// The offline-package looks of the render tool: a sample audio store, and the saved-package
// list with its download panel mid-download or the package screen with its player open.
namespace PkgLook {
// Writes the sample packages under the audio root of the documents folder.
void fill(const QString& audioRoot);
// Before the move: what the screen opens on. After it has shown: the look ("panel" on the
// list, "player" on the package screen); false when the screen on show has no such look.
void prepare();
bool apply(const QString& look, const std::function<void(int)>& run);
}
