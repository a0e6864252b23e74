// Page breaks that follow the rules of scripts. The engine breaks pages by height; after it has built a block's
// lines the pass looks at each page break of the block, moves it earlier where a rule asks, splits a speech or an
// action at a sentence end when the text allows it, and keeps every locked page start at the top of a page.
//
// Each text has its own working lists and window; a pass completes within one call of the block hook.
#pragma once

#include "Common/script-text/pagination/OBBreakWindow.h"
#include "Common/script-text/pagination/OBPassCheckpoints.h"
#include "Common/script-text/pagination/OBPendingPlacement.h"
#include "Common/script-text/pagination/OBUnsplitLines.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

class OBSPText;

class OBSPTextPagination {
public:
    // Splits and their undoing tried on one page before its break is left where it stands.
    static constexpr int kAttemptsPerPage = 4;

    explicit OBSPTextPagination(OBSPText& text) : mText(text) { mWindow.Init(text); }
    OBSPTextPagination(const OBSPTextPagination&) = delete;
    OBSPTextPagination& operator=(const OBSPTextPagination&) = delete;

    // How many of the characters from the absolute position may still go onto the line: a line ends at every
    // locked page start and, while a block is broken again, at every split.
    std::int32_t RunLength(std::int32_t start, std::int32_t length) const;
    // After the engine built the lines of [first, end) of the block, in the way the kind tells (kTxeLines...).
    void BlockLaidOut(txeDocument* document, txeTextBlock* block, txeChangedRange* changed, std::int32_t first,
                      std::int32_t end, std::int16_t kind);
    // The engine laid the block out over [first, end) in the way the kind tells, whether or not a pass follows:
    // unless it placed the lines again or broke them again at this block's splits, the lines kept unsplit for it may
    // be other lines now.
    void LinesLaidOut(const txeTextBlock& block, std::int32_t first, std::int32_t end, std::int16_t kind);
    // Off, the passes take the long way: a block's pass runs the block before's again whenever one of its last
    // breaks may read this block, even when that pass read this block as it stands, a split line is placed on its
    // new page again after the block is built, and a forced break places all the block's later lines at once. A
    // test compares the two.
    void SetTakesShortcuts(bool takes) { mTakesShortcuts = takes; }

private:
    struct Pass {
        txeDocument* document;
        txeTextBlock* block;
        txeChangedRange* changed;
        std::int32_t first;
        std::int32_t end;
    };

    // What the last completed pass read of the block after its own. Run again on the same lines, a pass decides
    // the same, so the next block's pass need not run it again while those lines read the same.
    struct ReadAhead {
        std::int32_t start = -1;
        std::int32_t end = -1;
        txeLineRecord last{};
        bool crossed = false;
        std::vector<OBBreakWindow::HeadLine> head;
    };

    // What a pass run again from a block's unsplit lines starts from and leaves, apart from what it reads of the
    // block after: the line the block is placed below, the depth the pass runs at, and the block as the pass left it.
    struct Standing {
        txeMemory text = kTxeNoMemory;
        txeLineRecord lineAbove{};
        int depth = 0;
        std::uint16_t flags = 0;
        std::int32_t splits = 0;
        std::vector<txeLineRecord> lines;
    };
    // A block before, paginated again from its unsplit lines beside the block after it and left with its last line
    // where it stood: what its pass read of the block after, and what it started from and left. Run again from the
    // same lines below the same line, reading the same, the pass would leave the block as it stands.
    struct Revisited {
        ReadAhead read;
        Standing left;
    };

    // What became of a page's break: it stays, it moved by a split or a whole paragraph (to be looked at again),
    // or it moved into a block before, so that the block's pages are looked at afresh.
    enum class Outcome { Stays, Moved, MovedBefore };

    // How a pass's lines were built: afresh, or kept from a pass it takes up at its checkpoint, or otherwise.
    enum class Lines { Fresh, FromCheckpoint, Kept };
    // From the block's start, or from the checkpoint's page with its breaks.
    void PaginateBlock(const Pass& pass, Lines lines, OBPassCheckpoints::Checkpoint* checkpoint = nullptr);
    // What the pass read, kept as its checkpoint at the page it looked at last, unless it cannot be taken up there.
    void KeepCheckpoint(const Pass& pass, std::int32_t resume, OBPassCheckpoints::Checkpoint& read);
    // The block's lines, still split by its last pass, stand up to that pass's checkpoint as the pass left them, and
    // the breaks it kept leave the first lines as a build afresh would: the pass may be taken up there.
    bool MayTakeUpLastPass(const Pass& pass);
    // Notes what the window just filled read of the block after; false once two fills read it differently.
    bool NoteReadAhead(const Pass& pass, ReadAhead& read);
    // The block before broke its last page reading this block's first lines, which may have changed since: its
    // pass runs again, and this block follows it.
    void RevisitBlockBefore(const Pass& pass, const ReadAhead& readBefore);
    // The block before's last pass read this block as it stands, and nothing moved that block since.
    bool ReadAsItStands(const Pass& pass, const ReadAhead& readBefore);
    // The block before would be paginated again from the lines it was last, and stands with all around it as that
    // pass left it: run again, the pass would leave it as it stands.
    bool RevisitLeavesAsItStands(const Pass& pass);
    // After the block before was paginated again, its last line left where it stood, from its unsplit lines or not.
    void NoteRevisit(const Pass& pass, bool fromUnsplit);
    // The block after broke its first page reading this block's last lines: its pass runs again, unless those lines
    // stand as they stood, unchanged and unmoved since the pass began with the count of moves given.
    void RevisitBlockAfter(const Pass& pass, std::uint64_t movesAtStart);
    // A block beside, laid out and shown, may be paginated again for this one unless this one is itself such.
    bool MayRevisit(const txeTextBlock* block) const;
    // Runs the block's own pass again, looking no further; whether its last line moved.
    bool PaginateBeside(txeDocument* document, txeTextBlock* block);
    // Lays the block, split by its last pass, out from the lines its last full build gave, when its text still reads
    // as then; its hook paginates again as after a full build. False when no such lines are kept.
    bool RestoreUnsplitLines(txeDocument* document, txeTextBlock* block);
    // Lays the block, split by its last pass and since edited once, out again over the edit from the lines its last
    // full build gave, as a full build would lay it out; its hook paginates again as after a full build. False when
    // no such lines are kept, or the block may not stand where they were built.
    bool RelayUnsplitLines(txeDocument* document, txeTextBlock* block);
    // Those lines; null when none are kept or the block holds no splits.
    const std::vector<txeLineRecord>* UnsplitLinesOf(txeDocument* document, txeTextBlock* block) const;
    // The block's lines, just built in full without splits, kept to be restored.
    void KeepUnsplitLines(txeDocument* document, txeTextBlock* block);
    // Whether the lines the engine just placed are the block's restored unsplit lines, which stand as built afresh.
    bool TakeRestored(const txeTextBlock& block, std::int16_t kind);
    Outcome BreakPage(const Pass& pass, bool retrying, std::int32_t& lastSplit);
    // The rules want the page to break in a block before this one: the break moves there, once a pass, and the
    // blocks after it are placed again.
    bool BreakInEarlierBlock(const Pass& pass, std::int32_t position);
    // True when it changed the layout; the split position (or 0) goes to `split`.
    bool SplitAtSentence(const Pass& pass, int lineIndex, std::int32_t& split);
    // Takes back the split or the whole paragraph moved for the page examined last.
    void UndoLastChange(const Pass& pass, std::int32_t split);
    enum class Remember { No, Yes };
    void ForcePageBreak(const Pass& pass, Remember remember, std::int32_t position);
    // The line at the position starts a new page and the block's later lines are placed again after it.
    static void RepageFrom(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                           std::int32_t position);
    void ReforcePageBreaks(const Pass& pass);
    // Whether the split at the position, new, starts a page, or was just taken back.
    enum class Split { StartsPage, Undone };
    void RebreakLines(const Pass& pass, std::int32_t position, Split split);
    // Keeps each locked page start after `after` and before `end` in the block at the top of a page.
    void ForceLockedBreaks(const Pass& pass, std::int32_t after, std::int32_t end);
    void ForceLockedBreakAt(const Pass& pass, std::int32_t boundary);
    // A full rebuild without the splits of the block's last pass, whose own hook paginates again.
    void RebuildWithoutSplits(const Pass& pass);
    // With pagination off, below the block before's last line; its breaks are its own pass's to make.
    void PlaceAgain(txeDocument* document, txeTextBlock* block);
    // Counts a move of the lines from the position on, whether or not the pass has a changed range to lower.
    void LowerChangedStart(const Pass& pass, std::int32_t position);
    void NoteRepaginatedFrom(std::int32_t position);
    bool InBlock(const Pass& pass, std::int32_t position) const;
    // A forced break's later lines are placed as the pass reads them rather than all at once.
    bool PlacesAsRead() const;
    bool TakesShortcuts() const;

    OBSPText& mText;
    // Breaks this pass forced, by a rule or a split, in the order made.
    std::vector<std::int32_t> mForcedBreaks;
    // The splits of this pass; lines end there while the block is broken again.
    std::vector<std::int32_t> mSentenceBreaks;
    bool mBrokeInEarlierBlock = false;
    // A block beside is being paginated again for this one: it does not look further.
    bool mRevisiting = false;
    // The start of the block whose unsplit lines are being placed or laid out again, -1 when none are.
    std::int32_t mRestoredStart = -1;
    bool mTakesShortcuts = true;
    // Block passes under way, one inside another.
    int mPassDepth = 0;
    OBPendingPlacement mPending;
    // Lines moved by the passes so far, counted; a pass compares the count with the one it began with.
    std::uint64_t mMoves = 0;
    ReadAhead mReadAhead;
    // Forgotten once the block or one before it is laid out again.
    std::optional<Revisited> mRevisited;
    OBPassCheckpoints mCheckpoints;
    OBUnsplitLines mUnsplitLines;
    OBBreakWindow mWindow;
};

// The engine's run-length and block-laid-out entries of a screenplay text; for any other owner they do what the
// engine would.
std::int32_t OBSPTextRunLengthHook(txeDocument* document, txeLayoutState* state, const std::uint8_t* text,
                                   txeStyleRecord* style, std::int32_t runStart, std::int32_t length);
void OBSPTextBlockHook(txeDocument* document, txeTextBlock* block, txeChangedRange* changed, std::int32_t first,
                       std::int32_t end, std::int16_t mode);
// The engine's block-split entry of a screenplay text: a block splits only where a paragraph ends, so that no
// paragraph's lines and page breaks depend on where an earlier edit happened to split it; a block grown past four
// times the maximum block size with no paragraph end in it splits where the engine would split it.
std::int32_t OBSPTextBlockSplitHook(txeDocument* document, txeTextBlock* block);
// Whether the paragraph at the position asks for a new page.
bool OBSPTextParagraphStartsNewPage(txeDocument* document, std::int32_t position);
