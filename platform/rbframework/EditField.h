// A text field: one line (a line edit) or several (a styled text edit, where a selection can be made bold,
// italic, underlined and coloured). Text is Mac OS Roman with CR between lines; offsets count its
// characters from 0.
#pragma once

#include "platform/rbframework/Color.h"
#include "platform/rbframework/Control.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class QLineEdit;
class QTextEdit;

class EditField : public Control {
public:
    enum class Lines { Single, Multiple };

    explicit EditField(Lines lines = Lines::Single);
    ~EditField() override;

    bool MultiLine() const { return mLines == Lines::Multiple; }
    std::string Text() const;
    void SetText(const std::string& text);

    int SelStart() const;
    int SelLength() const;
    // Clamped to the text.
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection, which then ends after the new text.
    void SetSelText(const std::string& text);

    // The selection's style; set on a single-line field, they do nothing.
    void SetSelBold(bool bold);
    void SetSelItalic(bool italic);
    void SetSelUnderline(bool underline);
    void SetSelTextColor(Color color);
    bool SelBold() const;
    Color SelTextColor() const;

    Color TextColor() const { return mTextColor; }
    void SetTextColor(Color color);
    Color BackColor() const { return mBackColor; }
    void SetBackColor(Color color);
    void SetBorder(bool border);
    // A multi-line field takes Tab as text unless told to leave it to the focus chain; a single-line field never
    // takes it.
    void SetAcceptTabs(bool accept);
    // A multi-line field shows a vertical scroll bar while its text is taller than the field.
    void SetScrollBarVertical(bool shown);

    bool ReadOnly() const { return mReadOnly; }
    void SetReadOnly(bool readOnly);
    // The most characters the field takes; 0 for no limit.
    int LimitText() const { return mLimit; }
    void SetLimitText(int limit);
    // An input mask; only masks of "C" positions (any character, or none) are known: they limit the text
    // to their length. Throws RuntimeException for any other.
    const std::string& Mask() const { return mMask; }
    void SetMask(const std::string& mask);

    // The offset of the character at x and y in the field, or the text's length past its end.
    int CharPosAtXY(int x, int y) const;
    // The line, counted from 0 as the field shows its lines, that holds the offset.
    int LineNumAtCharPos(int offset) const;
    // The height a multi-line field's text needs, as it is styled, at the field's width; a single-line field's
    // own height.
    int ContentHeight() const;
    // The first line shown at the top.
    int ScrollPosition() const;
    void SetScrollPosition(int line);

    void CopySettingsFrom(const Control& model) override;

    // A key as Mac OS Roman text; true keeps it from the field.
    RBEvent<bool(const std::string& key)> KeyDown;
    // Starts a drag of the text from the field, as plain text and under the type too; returns once dropped
    // or given up.
    void DragText(const std::string& text, const std::string& type);

    // A press at x and y in the field; true keeps it from the field.
    RBEvent<bool(int x, int y)> MouseDown;
    // The mouse moved to x and y with a button held; true keeps the move from the field.
    RBEvent<bool(int x, int y)> MouseDrag;
    // The button let go at x and y; true keeps the release from the field.
    RBEvent<bool(int x, int y)> MouseUp;
    RBEvent<void()> SelChange;
    RBEvent<void()> TextChange;

private:
    QLineEdit* Line() const;
    QTextEdit* Edit() const;
    void Connect();
    void ApplyColors();
    void EnforceLimit(int position, int added);
    void NoteSelection();

    Lines mLines;
    Color mTextColor;
    Color mBackColor{255, 255, 255};
    bool mReadOnly = false;
    int mLimit = 0;
    std::string mMask;
    int mLastSelStart = 0;
    int mLastSelLength = 0;
    bool mEnforcing = false;
};
