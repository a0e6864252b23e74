// Leaves unreported, for its life, the progress of the streams' transfers: a check that saves and reads a document
// again in memory is no transfer the user waits for.
#pragma once

#include "Core/Common/streams/OBStreamProgress.h"

class StSilentStreamProgress {
public:
    StSilentStreamProgress();
    ~StSilentStreamProgress();
    StSilentStreamProgress(const StSilentStreamProgress&) = delete;
    StSilentStreamProgress& operator=(const StSilentStreamProgress&) = delete;

private:
    OBStreamProgress::Maker mInstalled;
};
