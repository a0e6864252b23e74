// The stretch of script text last selected or found, and the text under which it is to be tagged: the edit
// field and paragraph that hold it, its start (characters from 0), its length and its text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CurrentSelectionObserver;

class CurrentSelectionData {
public:
    // Records a new selection: tells the observer, when the field differs from the stored one, that the
    // selection left the stored field, then stores field, paragraph, start, length and text in that order.
    // The element text stays.
    void SetCurrentSelection(std::int32_t field, std::int32_t paragraph, std::int32_t start, std::int32_t length,
                             std::string_view text);
    // Not owned; nil for none.
    void SetObserver(CurrentSelectionObserver* observer) { mObserver = observer; }
    CurrentSelectionObserver* Observer() const { return mObserver; }

    // Takes blanks, then full stops, then commas off the end, then blanks off the front (moving the start);
    // each once, in that order. A selection shorter than 2 stays.
    void CheckSelection();
    // Field, paragraph, start, length and text back to 0 and empty; the element text stays.
    void SetClear();

    const std::string& GetElementText() const { return mElementText; }
    void SetElementText(std::string_view text);
    std::int32_t GetParagraphID() const { return mParagraphID; }
    void SetParagraphID(std::int32_t id);
    std::int32_t GetSelLength() const { return mSelLength; }
    void SetSelLength(std::int32_t length);
    std::int32_t GetSelStart() const { return mSelStart; }
    void SetSelStart(std::int32_t start);
    const std::string& GetSelText() const { return mSelText; }
    void SetSelText(std::string_view text);
    std::int32_t GetWhichField() const { return mWhichField; }
    void SetWhichField(std::int32_t field);

    // The diagnostic mode: while it is on, every setter runs DebugChanged once it has stored its value.
    bool IsDebug = false;
    std::function<void()> DebugChanged;

private:
    void TrimEnd(char c);
    void NoteDebugChange() const;

    std::int32_t mParagraphID = 0;
    std::int32_t mSelStart = 0;
    std::int32_t mSelLength = 0;
    std::string mSelText;
    std::int32_t mWhichField = 0;
    std::string mElementText;
    CurrentSelectionObserver* mObserver = nullptr;
};
