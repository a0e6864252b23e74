// Who is told when a sheet comes onto a window or leaves it, so that what depends on the window being free to use
// can follow.
#pragma once

#include <functional>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

// Told of the parent window after a sheet was shown on it or taken from it; an empty handler tells nobody.
void SetSheetChangeHandler(std::function<void(WindowRef parent)> handler);
