// A handle on the script in front, for checks that walk it paragraph by paragraph while the user may switch windows
// between their steps: it notices when the front display changes, offers the paragraph-level steps, and keeps the
// ranges excepted from each named check.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OBTextDisplay;
class OBTxeText;

// Without a front display every text operation finds no text; callers ask HasDocument first. Between BeginChanges
// and EndChanges the text does not draw; the two must be paired.
class OBActiveDocumentWatch {
public:
    enum class Direction { Forward, Backward };

    // Watches the display in front now.
    OBActiveDocumentWatch();
    OBActiveDocumentWatch(const OBActiveDocumentWatch&) = delete;
    OBActiveDocumentWatch& operator=(const OBActiveDocumentWatch&) = delete;

    bool HasDocument() const { return mDisplay != nullptr; }
    // Takes the front display again; true only when it is another one and not none.
    bool Changed();
    // Null without a display or when the display shows no text.
    OBTxeText* GetTxeText() const;
    std::int32_t TextLength() const;

    // The element type code of the paragraph; 0 without a script's text.
    std::int32_t ElementTypeOf(const OBGenericRange<int>& paragraph) const;
    // The paragraph, mark included, that holds the selection.
    OBGenericRange<int> SelectedParagraph() const;
    // The paragraph after (before) the given one, wrapping from the last to the first and back.
    OBGenericRange<int> AdjacentParagraph(const OBGenericRange<int>& paragraph, Direction direction) const;
    // Selects the paragraph next to the selection's, without drawing, and answers it.
    OBGenericRange<int> SelectAdjacentParagraph(Direction direction);
    // The selection's paragraph as a new text; null for the empty last paragraph.
    std::unique_ptr<OBTxeText> CopyParagraph() const;
    // One undo step each; the caret then stands one before where the paragraph began (never before 0).
    void DeleteParagraph();
    void ReplaceParagraph(OBTxeText& replacement);

    // The display is made active and the text stops drawing; calls nest.
    void BeginChanges();
    // The display takes up the text's selection and the text draws again.
    void EndChanges();

    // Whether a range listed for the check starts at or before the range's start and ends at or after its end.
    bool IsExcepted(const std::string& check, const OBGenericRange<int>& range) const;
    void AddException(const std::string& check, const OBGenericRange<int>& range);

private:
    // Puts the display's caret one before the new selection's start.
    void CaretBeforeSelection();

    OBTextDisplay* mDisplay;
    std::map<std::string, std::vector<OBGenericRange<int>>> mExceptedRanges;
};
