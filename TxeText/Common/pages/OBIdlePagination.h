// Lays the rest of a text out in its pages while the user pauses, a few blocks at a time, so that the page count is
// known without a key ever waiting for the whole text; tells its owner when the count changed.
#pragma once

#include "Core/Common/base/OBTimeHandler.h"

#include <cstdint>
#include <functional>

class OBTxeText;

class OBIdlePagination : private OBTimeHandler {
public:
    // Blocks laid out in one step: a few pages each, a few milliseconds in all.
    static constexpr std::int32_t kBlocksPerStep = 2;

    // Steps from the next idle moment on for as long as it lives; `laidOut` runs whenever the text, laid out to its
    // end, has another page count than last time, and after a Recount.
    OBIdlePagination(OBTxeText& text, std::function<void()> laidOut);
    OBIdlePagination(const OBIdlePagination&) = delete;
    OBIdlePagination& operator=(const OBIdlePagination&) = delete;

    // The owner hears again once the text is laid out to its end, even when nothing is left to lay out.
    void Recount();

private:
    void TimeFired() override;

    OBTxeText& mText;
    std::function<void()> mLaidOut;
    bool mDue = true;
    std::int32_t mPages = 0;
};
