#include "Common/script-text/pagination/OBSPTextPagination.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBBlockText.h"
#include "Common/script-text/pagination/OBSPTextBreakRules.h"
#include "Common/script-text/pagination/StPageBreakAt.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Where a split leaves a page: after the last sentence end before the line, else nowhere (-1), with the start of
// the paragraph the scan reached.
struct SentenceSplit {
    std::int32_t split = -1;
    std::int32_t paragraphStart = 0;
};

SentenceSplit FindSentenceSplit(std::string_view characters, std::int32_t blockStart, std::int32_t from)
{
    SentenceSplit found{-1, blockStart};
    std::int32_t nearestPrintable = -1;
    for (std::int32_t offset = from; offset >= 0; --offset) {
        const auto character = static_cast<std::uint8_t>(characters[static_cast<std::size_t>(offset)]);
        if (character == OBBlockText::kReturn) {
            found.paragraphStart = blockStart + offset + 1;
            return found;
        }
        const bool mark = character == '.' || character == '?' || character == '!' || character == ';';
        if (mark && OBSPTextIsSentenceEnd(characters, offset)) {
            found.split = nearestPrintable >= 0 ? nearestPrintable : blockStart + offset + 1;
            return found;
        }
        if (OBSPTextIsPrintable(character))
            nearestPrintable = blockStart + offset;
    }
    return found;
}

// Holds the list the run-length hook ends lines at for as long as a block is broken again.
class StForcedBreaks {
public:
    StForcedBreaks(OBSPText& text, const std::vector<std::int32_t>& breaks) : mText(text)
    {
        mText.SetForcedBreaks(&breaks);
    }
    ~StForcedBreaks() { mText.SetForcedBreaks(nullptr); }
    StForcedBreaks(const StForcedBreaks&) = delete;
    StForcedBreaks& operator=(const StForcedBreaks&) = delete;

private:
    OBSPText& mText;
};

// Puts the block's flags back however the rebuild ends.
class StBlockFlags {
public:
    explicit StBlockFlags(txeTextBlock* block) : mBlock(block), mFlags(block->flags) {}
    ~StBlockFlags() { mBlock->flags = mFlags; }
    StBlockFlags(const StBlockFlags&) = delete;
    StBlockFlags& operator=(const StBlockFlags&) = delete;

private:
    txeTextBlock* mBlock;
    std::uint16_t mFlags;
};

// The line of the block that holds the block-relative offset, and the page of the line before it.
struct HoldingLine {
    std::int32_t page = 0;
    std::int32_t pageBefore = -1;
    bool firstOfText = false;
};

HoldingLine LineHolding(txeDocument* document, const txeTextBlock* block, std::int32_t offset)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    std::int32_t index = 0;
    while (index + 1 < count && lines[index + 1].flags != kTxeEndRecordFlags && lines[index + 1].start <= offset)
        ++index;
    HoldingLine holding;
    holding.page = OBBreakWindow::PageOfLine(document, lines[index]);
    holding.firstOfText = block->start == 0 && index == 0;
    if (index > 0)
        holding.pageBefore = OBBreakWindow::PageOfLine(document, lines[index - 1]);
    else if (block->start > 0)
        holding.pageBefore = OBBreakWindow::PageOfLine(document, (block - 1)->lastLineCopy);
    return holding;
}

// The records a split breaks again, [first, end): from the second last line start before the split, as the split
// may join the two lines before it differently, up to the line that begins the paragraph after the split's. The
// split changes no break after its paragraph.
struct LinesToBreak {
    std::int32_t first = 0;
    std::int32_t end = 0;
};

LinesToBreak LinesBrokenAgain(const txeTextBlock* block, std::int32_t position)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    std::int32_t candidates[2] = {0, 0};
    std::int32_t index = 0;
    for (; index < count && lines[index].flags != kTxeEndRecordFlags && lines[index].start < position - block->start;
         ++index) {
        if (lines[index].flags & kTxeLineFirst) {
            candidates[0] = candidates[1];
            candidates[1] = index;
        }
    }
    std::int32_t end = candidates[0];
    while (end < count && lines[end].flags != kTxeEndRecordFlags &&
           (end < index || !(lines[end].flags & kTxeLineBeginsParagraph)))
        ++end;
    return {candidates[0], end};
}

} // namespace

OBSPTextPagination::Outcome OBSPTextPagination::BreakPage(const Pass& pass, bool retrying, std::int32_t& lastSplit)
{
    const std::int32_t nextPage = mWindow.PositionAt(OBBreakWindow::kFirstOfNextPage);
    if (OBSPTextParagraphStartsNewPage(pass.document, nextPage) ||
        mText.Data().Data().mLockedPageMgr.IsLockedPageStart(nextPage))
        return Outcome::Stays;
    int lineIndex = -1;
    const std::int32_t position = OBSPTextFindBreak(pass.document, *pass.block, mWindow, lineIndex);
    if (position < 0)
        return SplitAtSentence(pass, OBBreakWindow::kFirstOfNextPage, lastSplit) ? Outcome::Moved : Outcome::Stays;
    if (retrying)
        UndoLastChange(pass, lastSplit);
    if (lineIndex >= 0 && SplitAtSentence(pass, lineIndex, lastSplit))
        return Outcome::Moved;
    if (position < pass.block->start)
        return BreakInEarlierBlock(pass, position) ? Outcome::MovedBefore : Outcome::Stays;
    if (!OBBreakWindow::IsPageStart(pass.document, pass.block, position))
        ForcePageBreak(pass, Remember::Yes, position);
    return Outcome::Stays;
}

bool OBSPTextPagination::BreakInEarlierBlock(const Pass& pass, std::int32_t position)
{
    txeTextBlock* holding = pass.block;
    while (holding->start > position)
        --holding;
    if (mBrokeInEarlierBlock || OBBreakWindow::IsPageStart(pass.document, holding, position))
        return false;
    mBrokeInEarlierBlock = true;
    mPending.Finish(pass.document);
    mCheckpoints.Forget(holding->start);
    RepageFrom(pass.document, holding, nullptr, position);
    // The blocks after it follow its new last line; their own breaks are this pass's to make again.
    for (txeTextBlock* block = holding + 1; block <= pass.block; ++block)
        PlaceAgain(pass.document, block);
    LowerChangedStart(pass, position);
    NoteRepaginatedFrom(position);
    return true;
}

void OBSPTextPagination::UndoLastChange(const Pass& pass, std::int32_t split)
{
    if (split != 0 && !mSentenceBreaks.empty())
        mSentenceBreaks.pop_back();
    if (!mForcedBreaks.empty())
        mForcedBreaks.pop_back();
    // A paragraph moved whole keeps its break until the block is next broken again.
    if (split != 0)
        RebreakLines(pass, split, Split::Undone);
}

bool OBSPTextPagination::SplitAtSentence(const Pass& pass, int lineIndex, std::int32_t& split)
{
    split = 0;
    if (!mText.SplitsAtSentences() || mWindow.IsFirstLine(lineIndex))
        return false;
    const std::int32_t type = mWindow.TypeAt(lineIndex);
    if (mWindow.TypeAt(lineIndex - 1) != type ||
        (type != OBElement::kDialogue && type != OBElement::kParenthetical && type != OBElement::kAction))
        return false;
    if (!InBlock(pass, mWindow.PositionAt(lineIndex - 1)))
        return false;
    SentenceSplit found;
    {
        // The page as it would end: up to the line the break comes before. A page that already ends a sentence
        // keeps its break, so a page looked at again after its split stays as it is.
        const OBBlockText text(pass.document, pass.block);
        const std::int32_t from = std::min(mWindow.PositionAt(lineIndex), pass.block->end) - 1 - pass.block->start;
        if (OBSPTextIsSentenceEnd(text.Characters(), from))
            return false;
        found = FindSentenceSplit(text.Characters(), pass.block->start, from);
    }
    if (found.split < 0) {
        // No sentence ends on the page: the whole paragraph goes to the next one.
        if (found.paragraphStart == 0 || OBBreakWindow::IsPageStart(pass.document, pass.block, found.paragraphStart))
            return false;
        ForcePageBreak(pass, Remember::Yes, found.paragraphStart);
        return true;
    }
    split = found.split;
    if (OBBreakWindow::IsPageStart(pass.document, pass.block, split))
        return false;
    LowerChangedStart(pass, split - 1);
    mForcedBreaks.push_back(split);
    mSentenceBreaks.push_back(split);
    RebreakLines(pass, split, Split::StartsPage);
    return true;
}

void OBSPTextPagination::RebreakLines(const Pass& pass, std::int32_t position, Split split)
{
    txeTextBlock* block = pass.block;
    // The split line is built onto its new page rather than placed there again once the block is built.
    const bool shortcut = split == Split::StartsPage && TakesShortcuts();
    const LinesToBreak lines = LinesBrokenAgain(block, position);
    // Building the lines again starts from placed lines and from where they stand. Lines the placing of a forced
    // break has yet to reach past the paragraph after the split's are not placed first: the build places them.
    const bool placesRest = shortcut && txeLineWidthsFixed(pass.document) &&
                            mPending.PlaceThroughAndLeave(pass.document, block, static_cast<std::size_t>(lines.end));
    mPending.Finish(pass.document);
    const StForcedBreaks breaks(mText, mSentenceBreaks);
    const StBlockFlags flags(block);
    block->flags |= kTxeBlockTextChanged | kTxeBlockLinesValid;
    {
        txeMemoryUse<txeLineRecord> records(block->lineRecords);
        for (std::int32_t at = lines.first; at < lines.end; ++at)
            records[at].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    }
    if (!shortcut) {
        txeBuildBlockLines(pass.document, block, nullptr, kTxeLayOutFully);
        return;
    }
    {
        const StPageBreakAt pageBreak(pass.document, position);
        if (placesRest)
            txeRebuildBlockLinesPlacingRest(pass.document, block);
        else
            txeBuildBlockLines(pass.document, block, nullptr, kTxeLayOutFully);
    }
    // The engine left the hook alone while the break was set: what it does after a build is done now.
    BlockLaidOut(pass.document, block, nullptr, block->start, block->end, kTxeLinesPartial);
}

void OBSPTextPagination::ForcePageBreak(const Pass& pass, Remember remember, std::int32_t position)
{
    if (!InBlock(pass, position))
        return;
    if (remember == Remember::Yes)
        mForcedBreaks.push_back(position);
    if (PlacesAsRead())
        mPending.Start(pass.document, pass.block, position);
    else
        RepageFrom(pass.document, pass.block, pass.changed, position);
    LowerChangedStart(pass, position);
    // The locked starts after the break, through the block's end: the lines placed again past where the engine laid
    // out lose theirs too.
    ForceLockedBreaks(pass, position, pass.block->end);
}

void OBSPTextPagination::RepageFrom(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                                    std::int32_t position)
{
    const StPageBreakAt pageBreak(document, position);
    txeReplaceBlockLines(document, block, position, changed);
}

void OBSPTextPagination::ReforcePageBreaks(const Pass& pass)
{
    for (const std::int32_t position : mForcedBreaks) {
        if (!OBBreakWindow::IsPageStart(pass.document, pass.block, position))
            ForcePageBreak(pass, Remember::No, position);
    }
}

void OBSPTextPagination::ForceLockedBreaks(const Pass& pass, std::int32_t after, std::int32_t end)
{
    // Read from the locked pages each time rather than kept: a pass nested in this one, for this block or one
    // beside it, forces its own block's starts in between.
    const OBLockedPageMgr& lockedPages = mText.Data().Data().mLockedPageMgr;
    for (std::int32_t boundary = after;
         (boundary = lockedPages.NextBoundary(boundary, {pass.block->start, end})) >= 0;)
        ForceLockedBreakAt(pass, boundary);
}

void OBSPTextPagination::ForceLockedBreakAt(const Pass& pass, std::int32_t boundary)
{
    txeDocument* document = pass.document;
    if (!OBBreakWindow::InPageLayout(document))
        return;
    const HoldingLine line = LineHolding(document, pass.block, boundary - pass.block->start);
    if (line.firstOfText || line.page != line.pageBefore)
        return;
    if (mText.GetLaidOutFrom() < 0 || mText.GetLaidOutFrom() > pass.block->start)
        mText.SetLaidOutFrom(pass.block->start);
    mCheckpoints.Forget(pass.block->start);
    RepageFrom(document, pass.block, pass.changed, boundary);
    if (pass.changed)
        pass.changed->start = pass.block->start;
}
