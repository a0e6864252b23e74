// A control of the companion programs: made under a name (and an index, for a member of a control array)
// in a window or a container, placed in pixels relative to its host's content. An edge that is locked keeps
// its distance from the same edge of the host whenever the host is resized.
#pragma once

#include <string>
#include <utility>

class ControlHost;
class QWidget;
class Window;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return mName; }
    // The member's index in its control array, or -1 for a control of its own.
    int Index() const { return mIndex; }
    ControlHost* Host() const { return mHost; }
    // The window the control is in, through its containers; null before it is added.
    ::Window* Window() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return mVisible; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    bool LockLeft() const { return mLockLeft; }
    bool LockTop() const { return mLockTop; }
    bool LockRight() const { return mLockRight; }
    bool LockBottom() const { return mLockBottom; }
    void SetLockLeft(bool lock) { mLockLeft = lock; }
    void SetLockTop(bool lock) { mLockTop = lock; }
    void SetLockRight(bool lock) { mLockRight = lock; }
    void SetLockBottom(bool lock) { mLockBottom = lock; }

    // "System" is the interface family; "Courier Ombrel" and "Courier" the script family. Sizes are pixels.
    const std::string& TextFont() const { return mTextFont; }
    int TextSize() const { return mTextSize; }
    bool Bold() const { return mBold; }
    bool Italic() const { return mItalic; }
    bool Underline() const { return mUnderline; }
    void SetTextFont(const std::string& family);
    void SetTextSize(int pixels);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);

    // Puts the control inside another of the same host (a group box, a canvas, a tab panel's `panel`),
    // which then clips, moves and shows it; its bounds stay relative to the host.
    void SetParentControl(Control& parent, int panel = 0);

    void Refresh();
    // Gives the control the keyboard focus.
    void SetFocus();

    // The settings a new member of a control array takes from member 0; subclasses add their own.
    virtual void CopySettingsFrom(const Control& model);

    // The control's widget, for the runtime's own code.
    QWidget* Widget() const { return mWidget; }

protected:
    // The control owns `widget`.
    explicit Control(QWidget* widget);
    // Where controls put inside this one go.
    virtual QWidget* ChildArea(int /*panel*/) const { return mWidget; }
    // After the control moved or changed size.
    virtual void BoundsChanged() {}

private:
    friend class ControlHost;
    void ApplyFont();
    // Where the widget's parent lies in the host's content: x, then y.
    std::pair<int, int> ParentOrigin() const;

    QWidget* mWidget;
    ControlHost* mHost = nullptr;
    std::string mName;
    int mIndex = -1;
    bool mVisible = true;
    bool mLockLeft = false;
    bool mLockTop = false;
    bool mLockRight = false;
    bool mLockBottom = false;
    std::string mTextFont = "System";
    int mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
};
