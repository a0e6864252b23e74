// A styled text field: several lines whose runs carry their own font, size and face, and paragraphs their alignment.
// Its text is Mac OS Roman at its edges. While it has the keyboard focus it is a commander under its window; Tab,
// Return, Enter and Escape that it does not take go on to the window.
#pragma once

#include "platform/drawing/DrawingTypes.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LControls.h"

#include <string>

class LTextEditView : public LControlPane, public LCommander {
public:
    // "title" is the text; "traits" the text traits it starts with.
    explicit LTextEditView(LStream& stream);

    std::string GetText() const;
    void SetText(const std::string& roman);
    void SetSelection(int start, int end);
    SInt16 GetTextTraitsID() const { return mTextTraitsID; }

    // Each applies to the selection, or to what is typed next at a caret.
    void SetFontFamily(const std::string& family);
    void SetFontSize(int points);
    // 0 makes the selection plain.
    void SetFace(int face);
    void ToggleFace(int faceBit);
    void SetAlignment(Drawing::TextJustification justification);

    // At the selection's start.
    std::string GetFontFamily() const;
    int GetFontSize() const;
    int GetFace() const;
    Drawing::TextJustification GetAlignment() const;

    // How far the text is scrolled from its top-left corner.
    Drawing::Point GetScrollPosition() const;
    void ScrollTo(Drawing::Point position);

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;

protected:
    void FinishCreateSelf() override;
    std::unique_ptr<QWidget> MakeWidget() override;
    void DescriptorChanged() override;
    // After each key the field handled; the key's character, or 0 when unknown.
    virtual void KeyHandled(unsigned char /*character*/, bool /*handled*/) {}
    virtual void FrameChanged() {}

private:
    friend class StyledEditWidget;
    SInt16 mTextTraitsID;
};
