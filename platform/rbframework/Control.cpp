/*
 * Wraps a Qt widget that the control owns and deletes, and translates between bounds counted from
 * the host's content and Qt's geometry, which counts from the widget's direct parent. Left, Top
 * and SetBounds make that translation through ParentOrigin, and the single-edge setters go through
 * SetBounds, so BoundsChanged follows them too. Font settings are kept here and applied together
 * as one font whenever one is set.
 */
#include "platform/rbframework/Control.h"

#include "platform/rbframework/ControlHost.h"
#include "platform/rbframework/RBFont.h"

#include <QWidget>

#include <algorithm>

namespace {

// Marks the widgets that controls own.
constexpr const char* kControlProperty = "rbframework.control";

} // namespace

Control::Control(QWidget* widget) : mWidget(widget)
{
    mWidget->setProperty(kControlProperty, true);
    ApplyFont();
}

Control::~Control()
{
    // Controls put inside this one are theirs to end.
    for (QWidget* inner : mWidget->findChildren<QWidget*>())
        if (inner->property(kControlProperty).toBool()) {
            // Left inside, this widget would be deleted with its Qt parent and then again by its
            // own control.
            inner->hide();
            inner->setParent(nullptr);
        }
    delete mWidget;
}

::Window* Control::Window() const
{
    return mHost ? mHost->OwnerWindow() : nullptr;
}

int Control::Left() const
{
    return mWidget->x() + ParentOrigin().first;
}

int Control::Top() const
{
    return mWidget->y() + ParentOrigin().second;
}

int Control::Width() const
{
    return mWidget->width();
}

int Control::Height() const
{
    return mWidget->height();
}

void Control::SetLeft(int left)
{
    SetBounds(left, Top(), Width(), Height());
}

void Control::SetTop(int top)
{
    SetBounds(Left(), top, Width(), Height());
}

void Control::SetWidth(int width)
{
    SetBounds(Left(), Top(), width, Height());
}

void Control::SetHeight(int height)
{
    SetBounds(Left(), Top(), Width(), height);
}

void Control::SetBounds(int left, int top, int width, int height)
{
    const auto [parentLeft, parentTop] = ParentOrigin();
    mWidget->setGeometry(left - parentLeft, top - parentTop, std::max(width, 0), std::max(height, 0));
    BoundsChanged();
}

void Control::SetVisible(bool visible)
{
    mVisible = visible;
    // Without a host the widget has no parent, and showing it would open a window of its own;
    // ControlHost::Place applies the kept value later.
    if (mHost)
        mWidget->setVisible(visible);
}

bool Control::Enabled() const
{
    return mWidget->isEnabled();
}

void Control::SetEnabled(bool enabled)
{
    mWidget->setEnabled(enabled);
}

void Control::SetTextFont(const std::string& family)
{
    mTextFont = family;
    ApplyFont();
}

void Control::SetTextSize(int pixels)
{
    mTextSize = pixels;
    ApplyFont();
}

void Control::SetBold(bool bold)
{
    mBold = bold;
    ApplyFont();
}

void Control::SetItalic(bool italic)
{
    mItalic = italic;
    ApplyFont();
}

void Control::SetUnderline(bool underline)
{
    mUnderline = underline;
    ApplyFont();
}

void Control::SetParentControl(Control& parent, int panel)
{
    // Read before the parent changes, since both are worked out from it.
    const int left = Left();
    const int top = Top();
    mWidget->setParent(parent.ChildArea(panel));
    // Qt hides a widget when its parent changes.
    mWidget->setVisible(mVisible);
    SetBounds(left, top, Width(), Height());
}

void Control::Refresh()
{
    mWidget->update();
}

void Control::SetFocus()
{
    mWidget->setFocus(Qt::OtherFocusReason);
}

void Control::CopySettingsFrom(const Control& model)
{
    // The name, index and host are not copied, as they are the new member's own.
    SetBounds(model.Left(), model.Top(), model.Width(), model.Height());
    SetVisible(model.Visible());
    SetEnabled(model.Enabled());
    mLockLeft = model.mLockLeft;
    mLockTop = model.mLockTop;
    mLockRight = model.mLockRight;
    mLockBottom = model.mLockBottom;
    mTextFont = model.mTextFont;
    mTextSize = model.mTextSize;
    mBold = model.mBold;
    mItalic = model.mItalic;
    mUnderline = model.mUnderline;
    ApplyFont();
}

std::pair<int, int> Control::ParentOrigin() const
{
    QWidget* parent = mWidget->parentWidget();
    if (!mHost || !parent || parent == mHost->Content())
        return {0, 0};
    // For a control at 50 in a box at 30, the origin is 30 and the widget's own x is 20.
    const QPoint origin = parent->mapTo(mHost->Content(), QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void Control::ApplyFont()
{
    mWidget->setFont(RBFont::Make(mTextFont, mTextSize, mBold, mItalic, mUnderline));
}
