// A range of a script's text with the questions the script's structure asks of it, and the adjustment that keeps
// a cue, its dialogue and a parenthetical's brackets whole when the range is deleted.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBElement;
class OBRangeSpec;
class OBSPText;
class OBScript;

class OBScriptRange {
public:
    // The script's current selection.
    explicit OBScriptRange(OBScript& script);
    OBScriptRange(OBScript& script, const OBRangeSpec& spec);

    OBScript& GetScript() const { return mScript; }
    OBGenericRange<int> GetRange() const { return mRange; }

    // Null where the paragraph has no element. At the end, a range ending with a paragraph mark is judged by the
    // paragraph the mark closes.
    const OBElement* ElementAtStart() const;
    const OBElement* ElementAtEnd() const;
    // Null after the last paragraph.
    const OBElement* ElementAfterEnd() const;
    // From the start's paragraph to the end's; at a paragraph boundary the one after it counts too.
    bool ContainsSceneHeading() const;
    // A cue not entered by its mark, or a parenthetical.
    bool StartsInCueOrParenthetical() const;
    // Every paragraph from the start (past a leading mark) to the end is dialogue or a parenthetical.
    bool IsDialogueRun() const;
    bool StartsWithReturn() const;
    bool EndsWithReturn() const;
    // Where the end paragraph is judged: before a closing paragraph mark, else the end.
    std::int32_t LastOffset() const;

    // Cuts a range from inside a cue to inside its dialogue back to the cue, deleting the dialogue's part up to the
    // end of the word that holds the range's end, and keeps a parenthetical's brackets out of a range inside it. The
    // deletion is recorded for undo in the caller's undo group.
    void AdjustForScriptStructure();

private:
    OBSPText& Text() const;
    std::int32_t TypeAt(std::int32_t offset) const;
    std::int32_t TypeAtStart() const;
    std::int32_t TypeAtEnd() const;
    // Without the mark.
    OBGenericRange<int> ParagraphTextAt(std::int32_t offset) const;
    void CutBackToCue();
    void ApplyParentheticalRule();

    OBScript& mScript;
    OBGenericRange<int> mRange;
};
