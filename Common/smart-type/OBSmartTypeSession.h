// The smart type of one kind of paragraph while the writer types in it: which part the caret is in, which list
// completes it, and what Tab, Right arrow and Return add. The manager keeps one session for each kind.
#pragma once

#include "Common/script-text/typing/OBTextElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBKeyEvent;
class OBSPText;
class OBSmartTypeMgrImp;

class OBSmartTypeSession {
public:
    enum State : std::int32_t { kIdle = 0, kCompleting = 1, kChoosingElement = 2 };

    explicit OBSmartTypeSession(OBSmartTypeMgrImp& manager) : mManager(manager) {}
    virtual ~OBSmartTypeSession() = default;
    OBSmartTypeSession(const OBSmartTypeSession&) = delete;
    OBSmartTypeSession& operator=(const OBSmartTypeSession&) = delete;

    // Idle, unattached, nothing of the last key to see to.
    void Clear();
    // Another text resets the session.
    void Attach(OBSPText& text);
    OBSPText* GetText() const { return mText; }

    // The part at the caret; -1 for a paragraph smart type does not complete.
    virtual std::int32_t GetPartIndex() = 0;
    // The names that complete the part; a part without a list has none.
    virtual std::vector<std::string> ListFor(std::int32_t part);
    virtual std::unique_ptr<OBTextElement> NewParser();
    virtual bool HandleKeyFirst(const OBKeyEvent&) { return false; }
    // The part being typed, as typed.
    virtual std::string GetPartText() { return NewParser()->GetText(); }
    virtual bool OnTab(const OBKeyEvent&) { return false; }
    virtual bool OnRightArrow(const OBKeyEvent&) { return false; }
    virtual bool OnReturn(const OBKeyEvent&) { return false; }
    virtual std::string GetGuess() { return {}; }
    virtual void AppendSeparator(std::string&) {}
    virtual void GuessSpeaker() {}
    virtual bool IsAtCompletablePosition() { return false; }
    virtual bool KeepsTrailingBlanks() const { return false; }

    std::vector<std::string> CurrentList() { return ListFor(GetPartIndex()); }
    // Where the part at the caret ends, as a text offset.
    std::int32_t PartEndOffset(bool keepBlanks);
    // The caret counted from its paragraph's start.
    std::int32_t Caret();
    std::int32_t ParagraphStart();
    bool IsParagraphEmpty();
    bool IsCaretAtParagraphEnd();

    std::int32_t mState = kIdle;
    std::int32_t mLastCaret = -1;
    std::int32_t mCycleIndex = 0;
    char mFirstLetter = 0;
    bool mSkipAfterKey = true;
    std::string mPrefix;
    std::int32_t mPartIndex = OBTextElement::kNoPart;

protected:
    OBSmartTypeMgrImp& mManager;
    OBSPText* mText = nullptr;
};
