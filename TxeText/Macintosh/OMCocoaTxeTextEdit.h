// An in-place text editor hosted by a host view: the view hands it its keys, clicks and drawing, and it answers the
// text's questions (frame, surface, focus) from the view. Its caret blinks only while the view holds the keyboard
// in the active window.
#pragma once

#include "TxeText/Common/text/OBTxeTextEdit.h"
#include "TxeText/Common/editing/OBTextPane.h"

class HostView;
struct OpaqueWindowPtr;

class OMCocoaTxeTextEdit final : public OBTxeTextEdit, public OBTextPane {
public:
    // The view outlives the editor; the text takes the view's bounds at once.
    explicit OMCocoaTxeTextEdit(HostView& view);

    // The edit field's frame and the margin inside it, from the theme.
    static int GetTextInset();

    // --- Called by the view ---
    void HandleKeyDown(OBKeyEvent& event);
    // Erasing paints the view white before the text draws.
    void Draw(bool erase);
    // The text takes the view's bounds again.
    void UpdateFrame();
    using OBTxeTextEdit::Draw;

    OpaqueWindowPtr* GetWindowRef() const;
    OBGenericRect<int> GetFrame() const;

    // --- The text edit's host: the view shows, hides and places itself ---
    void Hide() override {}
    bool IsShown() const override { return true; }
    OBPaintSurface MakePaintSurface() override;
    void Refresh() override;
    void PrepareToDraw() override;
    void FinishDrawing() override;
    // Whatever frame is asked for, the text takes the view's bounds.
    void PlaceFrame(const OBGenericRect<int>& frame) override;
    void StoreFrame(const OBGenericRect<int>&) override {}
    OBGraphics MeasuringGraphics() override;
    OBGenericRect<int> ToTextRect(const OBGenericRect<int>& rect) const override;

    // --- The text pane ---
    OBTextInterface* GetTextInterface() override { return TextInterface(); }
    OBScrollable* GetScrollable() override { return Scrollable(); }
    void Perform() override;
    bool MouseDown(const OBMouseEvent& event) override;
    void MouseUp(const OBMouseEvent& event) override;

private:
    HostView& mView;
};
