// Placing a block's built lines again, each whole where the accept hook takes it below the line before, one visual
// line at a time, so that a reader may stop where it has read enough and go on later.
#pragma once

#include "text-engine/txeLineBuilder.h"

#include <array>
#include <cstdint>
#include <vector>

// Invariant: the state's records hold the lines placed so far, one for each of the old records before Front(),
// followed by the free record.
class txeLinePlacement {
public:
    // Keeps the old lines before the visual line holding the absolute offset and begins below them; the state lays
    // out the block and outlives the placement.
    txeLinePlacement(txeDocument* document, txeLayoutState* state, std::vector<txeLineRecord> old,
                     std::int32_t from);
    txeLinePlacement(const txeLinePlacement&) = delete;
    txeLinePlacement& operator=(const txeLinePlacement&) = delete;

    // Begins again from the visual line holding the absolute offset, as a placement made anew on the block's
    // records as they now read would begin, its state fresh but for the records, walker and block; false when that
    // line is not placed yet, the placement then only to be dropped.
    bool Restart(std::int32_t from);
    // Places the next visual line; after the last one, writes the end record and answers false.
    bool PlaceNextLine();
    void PlaceAll();
    // The index of the first old record not yet placed; the record count once all are.
    std::size_t Front() const { return mDone ? mOld.size() : mFirst; }
    bool Done() const { return mDone; }

private:
    // The first record of the visual line holding the absolute offset.
    std::size_t LineHolding(std::int32_t from) const;
    void Begin(std::size_t kept);
    void RespaceLine();
    // What respacing gave a line of one segment.
    struct Respaced {
        const txeStyleRecord* style = nullptr;
        const txeParRecord* paragraph = nullptr;
        bool endsParagraph = false;
        bool learnt = false;
        std::int32_t height = 0;
        std::int16_t baseline = 0;
    };
    // The respacing remembered for the line of one segment at the walker, learnt in place of the oldest when it is
    // not known; none when the line's respacing depends on more than its style and paragraph.
    Respaced* RespacingOf(const txeLineRecord& record);
    // Apart from the check most lines stop at, which then keeps few registers to save; learns what it gives into the
    // respacing when there is one.
    [[gnu::noinline]] void Respace(Respaced* respaced);

    txeDocument* mDocument;
    txeLayoutState* mState;
    std::vector<txeLineRecord> mOld;
    std::size_t mFirst = 0;
    // Where the placing began, and the block's bounds then: a restart further on unites only the lines after it.
    std::size_t mKept = 0;
    txeRect mKeptBounds{};
    std::int32_t mOutcome = 1;
    bool mDone = false;
    // Most lines stand in the rectangle of the line before: it is looked up once for them all.
    txeRect mOldRect{};
    std::int64_t mOldRectIndex = -1;
    // Most lines that begin a paragraph keep the height and baseline respacing gives them, their space before not
    // dropped at the top of a page; the few kinds of paragraph a text takes turns in are remembered.
    std::array<Respaced, 8> mRespaced{};
    std::size_t mNextRespaced = 0;
};
