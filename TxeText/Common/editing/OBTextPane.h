// The base of every pane that shows and edits one styled text: it owns the pane's key handler factory, the timer
// that blinks the caret ten times a second, and the pane's mouse listener; and it declares what key handlers and
// navigators need of the pane.
#pragma once

#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/base/OBPeriodicAction.h"

#include <cstdint>
#include <memory>

class OBKeyEvent;
class OBKeyHandlerFactory;
class OBRangeSpec;
class OBScrollable;
class OBTextInterface;

class OBTextPane : public OBPeriodicAction, public OBMouseListener {
public:
    // Vertical scroll codes of ScrollBy, the parts of OBScrollable::ScrollByParts.
    static constexpr std::int32_t kScrollPageTowardStart = 3;
    static constexpr std::int32_t kScrollPageTowardEnd = 4;
    static constexpr std::int32_t kScrollToStart = 5;
    static constexpr std::int32_t kScrollToEnd = 6;

    // The caret timer runs from here to destruction, on the application's timers when they are installed.
    OBTextPane();
    OBTextPane(const OBTextPane&) = delete;
    OBTextPane& operator=(const OBTextPane&) = delete;
    ~OBTextPane() override;

    // Lets the text blink its caret; nothing without a text.
    void Perform() override;

    // Null while the pane shows no text.
    virtual OBTextInterface* GetTextInterface() = 0;
    virtual void SetSelection(const OBRangeSpec& spec, std::int16_t drawMode);
    // Codes as OBScrollable's parts; nothing without a scrollable.
    virtual void ScrollBy(std::int32_t horizontal, std::int32_t vertical);
    // Hands an ordinary key to the text's key listener; by default nowhere.
    virtual void PassKeyToText(OBKeyEvent&) {}
    // Null while the text cannot scroll.
    virtual OBScrollable* GetScrollable() = 0;
    // Brings the moving end of the selection into view.
    virtual void ScrollToCaret();
    // Nothing without a scrollable.
    void ScrollCaretIntoView();

    // Takes ownership; the previous factory is deleted.
    void SetKeyHandlerFactory(std::unique_ptr<OBKeyHandlerFactory> factory);
    OBKeyHandlerFactory* GetKeyHandlerFactory() const { return mKeyHandlerFactory.get(); }
    // Runs once the handler the factory makes for the key; false without a factory or a text.
    bool HandleKeyWithFactory(const OBKeyEvent& event);

    void SetMouseListener(std::shared_ptr<OBMouseListener> listener) { mMouseListener = std::move(listener); }
    // A listener that does nothing while none is set.
    OBMouseListener& GetMouseListener();
    // The pane's own mouse listener part only passes movement on.
    void MouseDragged(const OBMouseEvent& event) override { GetMouseListener().MouseDragged(event); }

private:
    std::unique_ptr<OBPeriodicActionInvoker> mInvoker;
    std::unique_ptr<OBKeyHandlerFactory> mKeyHandlerFactory;
    std::shared_ptr<OBMouseListener> mMouseListener;
};
