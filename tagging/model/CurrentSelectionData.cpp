/*
 * Holds one selection as separate values, changed through setters that each report to the debug
 * hook. SetCurrentSelection replaces field, position and text together; CheckSelection can then
 * narrow the result, keeping start and length in step with the characters it removes.
 */
#include "tagging/model/CurrentSelectionData.h"

#include "tagging/model/CurrentSelectionObserver.h"

void CurrentSelectionData::SetCurrentSelection(std::int32_t field, std::int32_t paragraph, std::int32_t start,
                                               std::int32_t length, std::string_view text)
{
    // Runs before the setters, so the observer is told while the old selection is still stored.
    if (field != mWhichField && mObserver != nullptr)
        mObserver->SelectionDidLeaveField(mWhichField);
    SetWhichField(field);
    SetParagraphID(paragraph);
    SetSelStart(start);
    SetSelLength(length);
    SetSelText(text);
}

void CurrentSelectionData::CheckSelection()
{
    if (mSelLength < 2)
        return;
    // The end is trimmed in one pass: "Anna ." loses its full stop but keeps the blank before it.
    TrimEnd(' ');
    TrimEnd('.');
    TrimEnd(',');
    // Each blank dropped here also moves the start: " Bob" at 5 with length 4 becomes "Bob" at 6
    // with length 3.
    while (!mSelText.empty() && mSelText.front() == ' ') {
        ++mSelStart;
        --mSelLength;
        mSelText.erase(0, 1);
    }
}

void CurrentSelectionData::TrimEnd(char c)
{
    while (!mSelText.empty() && mSelText.back() == c) {
        --mSelLength;
        mSelText.pop_back();
    }
}

void CurrentSelectionData::SetClear()
{
    SetWhichField(0);
    SetParagraphID(0);
    SetSelStart(0);
    SetSelLength(0);
    SetSelText({});
}

void CurrentSelectionData::SetElementText(std::string_view text)
{
    mElementText = text;
    NoteDebugChange();
}

void CurrentSelectionData::SetParagraphID(std::int32_t id)
{
    mParagraphID = id;
    NoteDebugChange();
}

void CurrentSelectionData::SetSelLength(std::int32_t length)
{
    mSelLength = length;
    NoteDebugChange();
}

void CurrentSelectionData::SetSelStart(std::int32_t start)
{
    mSelStart = start;
    NoteDebugChange();
}

void CurrentSelectionData::SetSelText(std::string_view text)
{
    mSelText = text;
    NoteDebugChange();
}

void CurrentSelectionData::SetWhichField(std::int32_t field)
{
    mWhichField = field;
    NoteDebugChange();
}

void CurrentSelectionData::NoteDebugChange() const
{
    if (IsDebug && DebugChanged)
        DebugChanged();
}
