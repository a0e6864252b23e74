// The locked pages of a script's text, in text order: each keeps its label however the text is later edited.
//
// Invariant: placed runs ascend; the first starts the text at level 0, and a run of a higher level follows a run
// of the level below it.
#pragma once

#include "Common/script-text/pagination/OBLockedPageText.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class OBLockedPageMgr : public OBStreamObject {
public:
    static constexpr std::int32_t kDeleteKey = 0x20005;
    static constexpr std::int32_t kForwardDeleteKey = 0x20006;

    enum class UnlockScope { AddedPages, All };
    enum class RelockResult { Moved, Cancelled, RefusedFirstPage };
    // Shown the labels to choose from; answers the chosen row, none when the user cancels.
    using RelockChooser = std::function<std::optional<std::size_t>(const std::vector<std::string>& labels)>;

    // Set once, before any operation that asks about pages. Until then no label is frozen.
    void SetText(OBLockedPageText& text) { mText = &text; }

    // The runs as one framed vector, closed by an end marker when there are any; reading drops the marker and
    // leaves the check to AcceptReadRuns.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
    // Keeps the runs just read only when they lie in a text of that length, ascend and have sane levels, then
    // freezes their labels; otherwise drops them all and answers false, for the caller to warn once.
    [[nodiscard]] bool AcceptReadRuns(std::int32_t textLength);

    bool HasLockedPages() const { return !mRuns.empty(); }
    const std::vector<OBPageRun>& GetRuns() const { return mRuns; }
    // Replaces the list and freezes the labels.
    void SetRuns(std::vector<OBPageRun> runs);

    bool IsLockedPageStart(std::int32_t position) const { return RunStartingAt(position).has_value(); }
    // The first run start after `after` within the range, never the first run's; -1 when none.
    std::int32_t NextBoundary(std::int32_t after, OBGenericRange<std::int32_t> range) const;
    // Empty without runs.
    std::string PageLabelAt(std::int32_t position, OBLockedPageText::Layout layout);
    // The start of the page with that label, ignoring case.
    std::int32_t PageForLabel(const std::string& label);
    // Delete or forward delete at a caret would join a locked page to the one before.
    bool KeyRemovesBoundary(std::int32_t key) const;
    // Of the run starting at the position; -1 when none.
    std::int32_t RevisionLevelAt(std::int32_t position) const;
    bool HasAddedPages() const;

    void LockPages();
    void Unlock(UnlockScope scope);
    void AddPageAt(std::int32_t position);
    // False, changing nothing, for the first page.
    [[nodiscard]] bool RemovePageAt(std::int32_t position);
    void RenumberFrom(std::int32_t position);
    RelockResult Relock(std::int32_t position, const RelockChooser& chooser);
    void SetLabelAt(std::int32_t position, const std::string& label);
    // Follows an edit of `delta` characters at the position; pages left empty join their labels to a neighbour.
    void ShiftRuns(std::int32_t delta, std::int32_t position);

private:
    OBLockedPageText& Text() const;
    std::optional<std::size_t> RunStartingAt(std::int32_t position) const;
    // The last placed run starting at or before the position, else the first run. Needs runs.
    std::size_t RunHolding(std::int32_t position) const;
    std::size_t NextPlacedRun(std::size_t index) const;
    std::int32_t HighestTopLevelIndex() const;
    std::size_t CountLaterRuns(std::size_t index, std::int32_t level, std::int32_t levelIndex) const;
    std::string RunLabel(std::size_t index) const;
    std::string PageLabelOfRun(std::size_t index, std::int32_t position, OBLockedPageText::Layout layout);
    bool AreSound(std::int32_t textLength) const;
    void InsertUnnumbered(std::int32_t pageStart, std::int32_t revision);
    void Renumber();
    void FreezeLabels();
    // Its start repeats the next one's, or, for the last, is the text's end.
    bool IsEmptied(std::size_t index, std::int32_t textLength) const;
    // Drops an emptied run, its label joining that of the run before, or after for the first.
    void JoinToNeighbour(std::size_t index);
    void InvalidateWholeText();

    std::vector<OBPageRun> mRuns;
    OBLockedPageText* mText = nullptr;
};
