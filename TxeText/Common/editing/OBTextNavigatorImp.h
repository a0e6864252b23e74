// The base of the handlers that move the caret, or only the moving end of the selection, by words, lines,
// paragraphs, pages or to the ends of the text; with the character rules they share. Every press starts afresh from
// the current selection.
#pragma once

#include "TxeText/Common/editing/OBKeyHandler.h"

#include <cstdint>

class OBScrollable;
class OBTextPane;
class OBTxeText;

class OBTextNavigatorImp : public OBKeyHandler {
public:
    explicit OBTextNavigatorImp(OBTextPane& pane) : mPane(pane) {}

    // False when the pane shows no styled text, else what Navigate answers.
    bool Handle() final;

protected:
    // Runs with a text behind the pane; true when the key was handled.
    virtual bool Navigate() = 0;

    OBTxeText& Text() { return *mText; }
    // A caret at the offset, drawn and brought into view.
    void MoveCaretTo(std::int32_t offset);
    // The anchor stays; the moving end moves to the offset.
    void ExtendTo(std::int32_t offset);
    OBScrollable* GetScrollable();
    void ScrollCaretIntoView();

    std::int32_t SelectionStart();
    // The end away from the anchor; the caret itself when the selection is empty.
    std::int32_t MovingEnd();
    std::int32_t DocumentEnd();

    // Curly double quotes are punctuation; the straight apostrophe and curly single quotes are not.
    bool IsPunctuationAt(std::int32_t offset);
    // The paragraph mark is no space.
    bool IsSpaceAt(std::int32_t offset);
    bool IsDocumentStart(std::int32_t offset) { return offset <= 0; }
    bool IsDocumentEnd(std::int32_t offset) { return offset >= DocumentEnd(); }
    bool FollowsSpace(std::int32_t offset) { return !IsDocumentStart(offset) && IsSpaceAt(offset - 1); }
    bool FollowsPunctuation(std::int32_t offset) { return !IsDocumentStart(offset) && IsPunctuationAt(offset - 1); }
    bool IsParagraphStart(std::int32_t offset) { return offset == ParagraphTextStart(offset); }
    bool IsParagraphEnd(std::int32_t offset) { return offset == ParagraphTextEnd(offset); }
    // The paragraph holding the offset, without its mark.
    std::int32_t ParagraphTextStart(std::int32_t offset);
    std::int32_t ParagraphTextEnd(std::int32_t offset);
    // The ends of the word around the offset; the offset itself where no word touches it.
    std::int32_t WordStart(std::int32_t offset);
    std::int32_t WordEnd(std::int32_t offset);
    // The laid-out line holding the offset.
    std::int32_t LineStart(std::int32_t offset);
    std::int32_t LineEnd(std::int32_t offset);

    OBTextPane& mPane;

private:
    bool IsWordCharacterAt(std::int32_t offset);

    OBTxeText* mText = nullptr;
};

// Leaves the key unhandled.
class OBNullNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override { return false; }
};
