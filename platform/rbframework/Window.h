// A top-level window of the companion programs: a menu bar above its content, controls made by name in the
// content, and the events of its life. Bounds are the content's, in screen pixels. A window class used
// through Instance has one instance, made on first use; closing it ends that instance, and the next use
// makes a new one.
#pragma once

#include "platform/toolbox/Scheduler.h"
#include "platform/rbframework/Color.h"
#include "platform/rbframework/ControlHost.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

class MenuBar;
class QEvent;
class QKeyEvent;
class QWidget;

class Window : public ControlHost {
public:
    enum class Frame { Document, MovableModal, Floating, PlainBox, GlobalFloating };

    // Hidden, a document window.
    Window();
    ~Window() override;

    // The class's one instance; made, and its Open event raised, on first use.
    template <typename T>
    static T& Instance()
    {
        if (Window* shared = SharedInstance(typeid(T)))
            return static_cast<T&>(*shared);
        return static_cast<T&>(Share(typeid(T), std::make_unique<T>()));
    }
    // Asks every open window whether it may close, as quitting does, and closes them unless one refuses.
    // True when none refused.
    static bool CloseAll(bool appQuitting);

    ::Window* OwnerWindow() const override { return const_cast<Window*>(this); }

    std::string Title() const;
    void SetTitle(const std::string& title);
    int Left() const;
    int Top() const;
    int Width() const { return ContentWidth(); }
    int Height() const { return ContentHeight(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);
    Frame FrameKind() const { return mFrame; }
    void SetFrame(Frame frame);
    bool CloseBox() const { return mCloseBox; }
    void SetCloseBox(bool closeBox);
    bool MinimizeBox() const { return mMinimizeBox; }
    void SetMinimizeBox(bool minimizeBox);
    bool ZoomBox() const { return mZoomBox; }
    void SetZoomBox(bool zoomBox);
    // The bar shown above the content; the window does not own it.
    void SetMenuBar(MenuBar* menuBar);
    // The colour of the content where no control draws.
    void SetBackColor(Color color);
    MenuBar* GetMenuBar() const { return mMenuBar; }

    bool Visible() const;
    void Show();
    // Off the screen, still open.
    void Hide();
    // Draws the content at once, for work that gives the loop no pass before it ends.
    void DrawNow();
    // Shows the window modally and runs the loop's passes, timers ticking, until the window closes.
    void ShowModal();
    // Shows the window modally and returns at once: the other windows take no clicks until it closes.
    void ShowModalWithoutWaiting();
    // Asks CancelClose and, unless it refuses, raises Closed and ends the window.
    void Close() { Close(false); }
    bool IsClosed() const { return mClosed; }

    // The window's frame widget, for the runtime's own code.
    QWidget* FrameWidget() const { return mFrameWidget; }
    // The key as a key equivalent of the window's menu bar; true when an item took it. A control offers its
    // command keys here before its own binding of them, as a menu's keys come first.
    bool KeyEquivalent(const QKeyEvent& key);

protected:
    virtual void Open() {}
    virtual void Activate() {}
    // Each step of a resize by the user, then Resized once it settles.
    virtual void Resizing() {}
    virtual void Resized() {}
    // True keeps the window open.
    virtual bool CancelClose(bool /*appQuitting*/) { return false; }
    // The Close event.
    virtual void Closed() {}
    // A press on the content outside every control; true when handled.
    virtual bool MouseDown(int /*x*/, int /*y*/) { return false; }
    // A key no control took, as Mac OS Roman (a key that types nothing, as Page Up, as the old system's
    // character); true when handled.
    virtual bool KeyDown(const std::string& /*key*/) { return false; }

private:
    explicit Window(QWidget* frame);
    static Window* SharedInstance(std::type_index type);
    static Window& Share(std::type_index type, std::unique_ptr<Window> window);
    static void EndClosedShared();

    bool Close(bool appQuitting);
    void EnsureOpened();
    void ApplyFlags();
    void LayOut(int width, int height);
    int MenuBarHeight() const;
    bool FilterFrameEvent(QEvent* event);
    bool FilterContentEvent(QEvent* event);
    bool KeyPressed(const QKeyEvent& key);
    void UserResized();

    QWidget* mFrameWidget;
    QWidget* mMenuBarWidget = nullptr;
    MenuBar* mMenuBar = nullptr;
    Frame mFrame = Frame::Document;
    bool mCloseBox = true;
    bool mMinimizeBox = true;
    bool mZoomBox = true;
    bool mOpened = false;
    bool mClosed = false;
    bool mSizingByCode = false;
    std::optional<Scheduler::TimerID> mResizedTimer;
    int mModalDepth = 0;
    int mMinWidth = 0;
    int mMinHeight = 0;
    int mMaxWidth = 32000;
    int mMaxHeight = 32000;
};
