/*
 * Turns mouse work in a paragraph into the current selection, a drag or a tag. PressInSelection
 * decides which: a press it keeps is ended by DragFromPress or ReleasePress, while after any other
 * press the release widens the selection to whole words. Selection changes are published from
 * SelChange unless IsDrawing is set, so steps that must not be seen singly go through
 * SelectUnpublished and are published once at the end.
 */
#include "tagging/mainwindow/ScriptEditField.h"

#include "Core/Common/text-services/OBWordScanner.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/shell/App.h"

#include <cstdlib>

namespace {
constexpr int kScriptFieldTextSize = 12;
// How far a press inside the selection moves before it drags rather than clicks.
constexpr int kDragDistance = 10;
} // namespace

ScriptEditField::ScriptEditField() : EditField(Lines::Multiple)
{
    // Read-only: keys move the caret and the selection and change no text.
    KeyDown = [](const std::string&) { return false; };
    MouseDown = [this](int x, int y) { return PressInSelection(x, y); };
    MouseDrag = [this](int x, int y) { return DragFromPress(x, y); };
    MouseUp = [this](int, int) { return ReleasePress(); };
    SelChange = [this] {
        if (!IsDrawing)
            SetAppCurrentParagraphData();
    };
}

void ScriptEditField::Init()
{
    SetTextFont("Courier Ombrel");
    SetTextSize(kScriptFieldTextSize);
    SetBorder(false);
    SetBackColor(Color(255, 255, 255));
    SetEnabled(true);
    SetReadOnly(true);
    SetTextColor(Color(0, 0, 0));
}

void ScriptEditField::SetAppCurrentParagraphData()
{
    App::Current().SetCurrentSelection(WhichField, ParagraphID, SelStart(), SelLength(), SelText());
}

void ScriptEditField::CheckSelection()
{
    // Trimming is done on a local copy, so the application's selection does not change until the
    // caller publishes.
    CurrentSelectionData trimmed;
    trimmed.SetCurrentSelection(WhichField, ParagraphID, SelStart(), SelLength(), SelText());
    trimmed.CheckSelection();
    // The trimmed selection is published whole by the caller.
    SelectUnpublished(trimmed.GetSelStart(), trimmed.GetSelLength());
}

void ScriptEditField::SelectUnpublished(int start, int length)
{
    // The former value is put back, not false, so a call made while the field is already drawing
    // does not end that state.
    const bool drawing = IsDrawing;
    IsDrawing = true;
    SetSelStart(start);
    SetSelLength(length);
    IsDrawing = drawing;
}

bool ScriptEditField::PressInSelection(int x, int y)
{
    // A press left over from before must not turn this one's release into a tag.
    mPressInSelection.reset();
    if (SelLength() <= 0)
        return false;
    const int position = CharPosAtXY(x, y);
    // The end counts as inside: a selection from 5 with length 4 accepts positions 5 to 9.
    if (position < SelStart() || position > SelStart() + SelLength())
        return false;
    mPressInSelection = Press{x, y};
    return true;
}

bool ScriptEditField::DragFromPress(int x, int y)
{
    if (!mPressInSelection)
        return false;
    // Distances across and down are added: 6 and 3 is still a click, 6 and 4 starts the drag.
    if (std::abs(x - mPressInSelection->x) + std::abs(y - mPressInSelection->y) < kDragDistance)
        return true;
    // Forgotten before the drag begins, so that a release afterwards does not tag as well.
    mPressInSelection.reset();
    SetAppCurrentParagraphData();
    DragText(SelText(), kDragType);
    return true;
}

bool ScriptEditField::ReleasePress()
{
    if (!mPressInSelection) {
        TakeWholeWords();
        return false;
    }
    mPressInSelection.reset();
    TagSelection();
    return true;
}

void ScriptEditField::TakeWholeWords()
{
    const std::string text = Text();
    // False outside the text, which is what stops both loops below at its ends.
    const auto inWord = [&text](int position) {
        return position >= 0 && position < static_cast<int>(text.size()) &&
               !OBWordScanner::IsDelimiter(static_cast<signed char>(text[static_cast<std::size_t>(position)]),
                                           OBWordScanner::SentencePunctuation::Delimiter);
    };
    int start = SelStart();
    int end = start + SelLength();
    // A plain click leaves only a caret and must not grow into a word.
    if (start == end)
        return;
    // In "the red car", a selection of "ed c" from 5 to 9 grows to 4 and 11, giving "red car".
    // Both neighbours must be in a word, so an edge already at a word's border stays.
    while (inWord(start - 1) && inWord(start))
        --start;
    while (inWord(end - 1) && inWord(end))
        ++end;
    if (start == SelStart() && end - start == SelLength())
        return;
    SelectUnpublished(start, end - start);
    SetAppCurrentParagraphData();
}

void ScriptEditField::TagSelection()
{
    // The order matters: trim silently, publish the result, then open the dialog that works on it.
    CheckSelection();
    SetAppCurrentParagraphData();
    if (auto* window = dynamic_cast<MainWindow*>(Window()))
        window->AskAddElement();
}
