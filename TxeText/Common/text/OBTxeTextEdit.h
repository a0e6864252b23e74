// A small editable text that lives inside another view (a scene summary on a card, a title in a scene pane): it owns
// its text, edits it with the keys and the mouse, and tells its owner what happens as named messages. A platform
// subclass gives it its frame, paint surface and measuring graphics.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBMessageDispatcher.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"

#include <cstdint>
#include <memory>
#include <string>

class OBCommandUIObject;
class OBFontDesc;
class OBKey;
class OBKeyEvent;
class OBMouseEvent;
class OBScrollable;
class OBTextInterface;
class OBTxeText;

class OBTxeTextEdit : public OBMessageDispatcher, public OBDrawPrepMgr {
public:
    static constexpr const char* kModified = "Edit Modified";
    static constexpr const char* kEscapeKeyPressed = "Edit Escape Key Pressed";
    static constexpr const char* kLoseFocus = "Edit Lose Focus";
    // A one-line text never wraps: its page is at least this wide.
    static constexpr int kMinimumOneLineWidth = 1000;

    // The owner is handed back by Owner and not otherwise used.
    explicit OBTxeTextEdit(void* owner);
    ~OBTxeTextEdit() override;

    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    OBTextInterface* TextInterface() const;
    OBScrollable* Scrollable() const;
    virtual void RevealSelectionStart();
    // A press and release at the point, which puts the caret there.
    virtual void ClickAt(const OBGenericPoint<int>& point);
    virtual OBPaintSurface MakePaintSurface() = 0;
    virtual void Refresh() = 0;
    void PrepareToDraw() override {}
    void FinishDrawing() override {}
    // The subclass moves its view to the frame and calls SetFrame.
    virtual void PlaceFrame(const OBGenericRect<int>& frame) = 0;
    virtual void StoreFrame(const OBGenericRect<int>& frame) = 0;
    virtual OBGraphics MeasuringGraphics() = 0;
    // The frame in the text's coordinates; the same by default.
    virtual OBGenericRect<int> ToTextRect(const OBGenericRect<int>& rect) const { return rect; }
    bool IsMultiLine() const { return mMultiLine; }
    OBTxeText& Text() const { return *mText; }

    std::string GetText() const;
    // Replaces the whole text and puts the caret at its start.
    void SetText(const std::string& text);
    void SetTextAndMode(const OBGenericRect<int>& frame, const std::string& text, bool multiLine);
    void SetFont(const OBFontDesc& font);
    void SetFrame(const OBGenericRect<int>& frame);
    void Activate();
    void Deactivate();
    // Paints the frame white and draws the text when full; the edit frame in every case.
    void Draw(OBGraphics& graphics, bool full);
    // True when the key was handled.
    bool HandleKeyEvent(OBKeyEvent& event);
    // One key from a platform that hands them over one at a time; typing never changes the text's font.
    void TypeKey(const OBKey& key);
    void EscapeKeyPressed() { SendMessage(kEscapeKeyPressed); }
    void LoseFocus() { SendMessage(kLoseFocus); }
    void SendMessage(const std::string& name);
    // A move with the button down extends the selection.
    void MouseTracked(const OBMouseEvent& event);
    void SelectWordAt(const OBGenericPoint<int>& point);
    // Pastes the clipboard's plain text; the range pasted.
    OBGenericRange<int> Paste();
    // Paste (14) and undo-free editing only; false for anything else.
    bool ObeyCommand(std::int32_t command);
    // Undo and Redo show disabled; true when the command is one the editor answers.
    bool FindCommandStatus(OBCommandUIObject& target) const;
    void* Owner() const { return mOwner; }

protected:
    // The text's page: the frame, widened in a one-line editor to hold the whole line.
    void ApplyFrame(const OBGenericRect<int>& frame);

private:
    int OneLineWidth();
    void WidenToFit();

    std::unique_ptr<OBTxeText> mText;
    bool mMultiLine = true;
    void* mOwner;
};
