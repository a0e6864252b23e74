/*
 * Owns the controls in the order they were added and moves them as the content widget grows or
 * shrinks. A new control goes through Place, which ties it to the host and makes its widget a
 * child of the content. Resizes arrive by the event filter or from a subclass; both end in
 * ContentResized, which works from the difference to the last size it saw.
 */
#include "platform/rbframework/ControlHost.h"

#include "platform/rbframework/RBEventFilter.h"
#include "platform/rbframework/RuntimeException.h"

#include <QWidget>

#include <algorithm>

namespace {

// A locked far edge keeps its distance: with the near edge locked too the control stretches, else it moves.
void Follow(bool nearLocked, bool farLocked, int change, int& position, int& size)
{
    // With a change of 50, a control at 10 and 100 wide moves to 60 when only the right edge is
    // locked, and becomes 150 wide when both are.
    if (!farLocked)
        return;
    if (nearLocked)
        size = std::max(size + change, 0);
    else
        position += change;
}

} // namespace

ControlHost::ControlHost(QWidget* content)
    : mContent(content), mLastWidth(content->width()), mLastHeight(content->height())
{
    // Also the changes the user makes.
    RBEventFilter::Install(content, [this](QEvent* event) {
        if (event->type() == QEvent::Resize)
            ContentResized();
        return false;
    });
}

ControlHost::~ControlHost() = default;

Control* ControlHost::Find(std::string_view name, int index) const
{
    // A member of an array is found only with its index, as the default of -1 matches controls of
    // their own.
    for (const std::unique_ptr<Control>& control : mControls)
        if (control->mName == name && control->mIndex == index)
            return control.get();
    return nullptr;
}

std::vector<Control*> ControlHost::Members(std::string_view name) const
{
    std::vector<Control*> members;
    for (const std::unique_ptr<Control>& control : mControls)
        if (control->mName == name && control->mIndex >= 0)
            members.push_back(control.get());
    std::sort(members.begin(), members.end(), [](const Control* a, const Control* b) { return a->Index() < b->Index(); });
    return members;
}

int ControlHost::ContentWidth() const
{
    return mContent->width();
}

int ControlHost::ContentHeight() const
{
    return mContent->height();
}

void ControlHost::ContentResized()
{
    const int widthChange = mContent->width() - mLastWidth;
    const int heightChange = mContent->height() - mLastHeight;
    // Stored before any control moves, so a second report of the same resize finds no change and
    // stops.
    mLastWidth = mContent->width();
    mLastHeight = mContent->height();
    if (widthChange == 0 && heightChange == 0)
        return;
    for (const std::unique_ptr<Control>& control : mControls) {
        int left = control->Left();
        int top = control->Top();
        int width = control->Width();
        int height = control->Height();
        Follow(control->mLockLeft, control->mLockRight, widthChange, left, width);
        Follow(control->mLockTop, control->mLockBottom, heightChange, top, height);
        if (left != control->Left() || top != control->Top() || width != control->Width() || height != control->Height())
            control->SetBounds(left, top, width, height);
    }
}

void ControlHost::RemoveAll()
{
    mControls.clear();
}

void ControlHost::Place(std::unique_ptr<Control> control, std::string name, int index)
{
    control->mHost = this;
    control->mName = std::move(name);
    control->mIndex = index;
    control->mWidget->setParent(mContent);
    // Changing the parent hides a widget, so the visibility chosen before is applied now.
    control->mWidget->setVisible(control->mVisible);
    mControls.push_back(std::move(control));
}

const Control& ControlHost::MemberZero(const std::string& name, bool (*isOfClass)(const Control&)) const
{
    // NewMember asks for this before it makes anything, so a throw leaves the array as it was.
    const Control* model = Find(name, 0);
    if (!model || !isOfClass(*model))
        throw RuntimeException("The control array " + name + " has no member 0 of this class.");
    return *model;
}

int ControlHost::NextIndex(std::string_view name) const
{
    const std::vector<Control*> members = Members(name);
    // One past the highest, so gaps stay open: after 0, 2 and 5 comes 6.
    return members.empty() ? 0 : members.back()->Index() + 1;
}
