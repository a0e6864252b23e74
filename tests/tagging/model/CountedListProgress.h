// What a list written as XML shows on the progress bar: the maximum it set and the steps it took.
#pragma once

#include "tagging/model/ListWriteProgress.h"

class CountedListProgress : public ListWriteProgress {
public:
    void SetMax(int maximum) override { max = maximum; }
    void Update(int steps) override { updates += steps; }

    // No maximum set yet.
    static constexpr int kUnset = -2;
    int max = kUnset;
    int updates = 0;
};
