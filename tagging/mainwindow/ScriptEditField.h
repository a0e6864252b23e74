// One paragraph of the shown scene: read-only styled text in which the user selects the words to tag. Its
// selection becomes the application's current selection, except while the script view itself lays out,
// styles or selects in it (IsDrawing).
#pragma once

#include "platform/rbframework/EditField.h"

#include <cstdint>
#include <optional>

class ScriptEditField : public EditField {
public:
    // The type of a drag of script text that began in a field: the lists take no other text.
    static constexpr const char* kDragType = "application/x-quendar-script-selection";

    ScriptEditField();

    // The script's look: its font at 12, black on white, no border, read-only.
    void Init();
    void SetWhichField(std::int32_t field) { WhichField = field; }
    std::int32_t GetWhichField() const { return WhichField; }
    // The field's index, paragraph and selection become the application's current selection.
    void SetAppCurrentParagraphData();
    // Takes blanks, full stops and commas off the selection's end and blanks off its front.
    void CheckSelection();

    std::int32_t ParagraphID = 0;
    bool IsDrawing = false;
    std::int32_t WhichField = 0;

private:
    // A press inside the selection, at either end included, is kept: let go there, it tags the selection
    // (TagSelection); moved away, it drags the selection. Any other press is the field's own, and its selection
    // takes whole words when let go.
    bool PressInSelection(int x, int y);
    bool DragFromPress(int x, int y);
    bool ReleasePress();
    // The trimmed selection is published and the add-element dialog asked for.
    void TagSelection();
    // A selection dragged from or to the inside of a word takes the whole word, as a tag names whole words.
    void TakeWholeWords();
    // Without telling the application each step: the caller publishes the result.
    void SelectUnpublished(int start, int length);

    struct Press {
        int x;
        int y;
    };
    std::optional<Press> mPressInSelection;
};
