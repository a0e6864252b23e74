// A child widget whose drawing and input belong to the program's own code rather than to a platform control: its
// client draws it into a port of its own and takes its keys, clicks, wheel, size and focus changes. Where the
// keyboard stands and how the view lies in its window are asked of the view.
#pragma once

#include "platform/toolbox/CarbonEvents.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/toolbox/Events.h"

#include <memory>

class QWidget;
struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

// What the view hands on; points are in the view's own coordinates.
class HostViewClient {
public:
    virtual ~HostViewClient() = default;
    // The view's port is current and its origin and clip cover the view.
    virtual void DrawHost() {}
    virtual void HostKeyDown(const EventRecord&) {}
    // Two for a press within the double-click time, one otherwise.
    virtual void HostMouseDown(const EventRecord&, Drawing::Point, int /*clickCount*/) {}
    // With the button held.
    virtual void HostMouseDragged(Drawing::Point) {}
    virtual void HostMouseUp(const EventRecord&, Drawing::Point) {}
    // Whole wheel steps, positive away from the user.
    virtual void HostWheel(int /*steps*/) {}
    virtual void HostBoundsChanged() {}
    virtual void HostFocusChanged(bool /*focused*/) {}
};

class HostView {
public:
    // A child of the parent widget (a toolbox window's, or any) at the frame, in the parent's coordinates; shown.
    HostView(QWidget& parent, const Drawing::Rect& frame);
    ~HostView();
    HostView(const HostView&) = delete;
    HostView& operator=(const HostView&) = delete;

    // Not owned; null stops the handing on.
    void SetClient(HostViewClient* client);
    QWidget& Widget() const;

    // The view's area at (0, 0).
    Drawing::Rect GetBounds() const;
    void SetFrame(const Drawing::Rect& frame);
    // The toolbox window the view lies in, or null in a plain widget.
    WindowRef GetWindow() const;
    // Its window is the active one.
    bool IsWindowKey() const;
    // It holds its window's keyboard focus, whether that window is active or not.
    bool IsFirstResponder() const;
    void BecomeFirstResponder();
    // Gives the keys up; the client hears of it even where Qt says nothing (a window in the background).
    void ResignFirstResponder();
    // A view that takes no focus is passed over by clicks and Tab.
    void SetFocusable(bool focusable);

    // Drawing outside an update: LockFocus makes the view's port current with its origin and clip covering the
    // view; UnlockFocus puts the previous port back and shows what was drawn. Calls pair and may nest.
    void LockFocus();
    void UnlockFocus();
    Drawing::ImagePort& GetPort() const;
    // The client draws the whole view at the next update.
    void SetNeedsDisplay();

    // Between the view and its top-level widget's coordinates, fractions kept.
    HIPoint ConvertToWindow(HIPoint point) const;
    HIPoint ConvertFromWindow(HIPoint point) const;
    // The top-level widget's area on the screen.
    Drawing::Rect GetWindowFrame() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
