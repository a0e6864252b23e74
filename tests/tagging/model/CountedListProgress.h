// What a list written as XML shows on the progress bar: the steps it took.
#pragma once

#include "tagging/model/ListWriteProgress.h"

class CountedListProgress : public ListWriteProgress {
public:
    void Update(int steps) override { updates += steps; }

    int updates = 0;
};
