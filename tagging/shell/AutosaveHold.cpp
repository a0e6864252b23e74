/*
 * Takes one hold at construction and swaps its timer pointer for null on release, so repeats do
 * nothing.
 */
#include "tagging/shell/AutosaveHold.h"

#include "tagging/shell/AutoSaveTimer.h"

#include <utility>

AutosaveHold::AutosaveHold(AutoSaveTimer& timer) : mTimer(&timer)
{
    timer.Hold();
}

void AutosaveHold::Release()
{
    if (AutoSaveTimer* timer = std::exchange(mTimer, nullptr))
        timer->Release();
}
