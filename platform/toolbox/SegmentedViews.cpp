/*
 * Builds the segmented control from a row of checkable tool buttons, one for each segment. The
 * functions take a ControlRef and a segment number counted from 1, find the segment through
 * SegmentOf, and read or change it; setters answer paramErr and getters 0, null or false when the
 * view or segment does not exist. The on state lives in the button itself, while behaviour,
 * attributes, command, image and enabling are kept beside it. A user's click goes through Clicked,
 * which settles the on states and may then send the segment's command.
 */
#include "platform/toolbox/SegmentedViews.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include <vector>

namespace {

struct Segment {
    // Owned by the view as its child widget.
    QToolButton* button;
    HISegmentBehavior behavior = kHISegmentBehaviorMomentary;
    OptionBits attributes = 0;
    UInt32 command = 0;
    // Holds a reference of its own, released on replacement, on removal of the segment and with
    // the view.
    CGImageRef image = nullptr;
    bool enabled = true; // its own state, whatever the whole view's
};

class SegmentedView : public QWidget {
public:
    SegmentedView()
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
    }
    ~SegmentedView() override
    {
        for (const Segment& segment : segments)
            CGImageRelease(segment.image);
    }

    // Grows and shrinks at the end only, so the remaining segments keep their settings and the
    // index each button's handler captured stays right.
    void SetCount(UInt32 count)
    {
        while (segments.size() > count) {
            CGImageRelease(segments.back().image);
            // Deleting the button also takes it out of the layout and ends its click connection.
            delete segments.back().button;
            segments.pop_back();
        }
        while (segments.size() < count) {
            auto* button = new QToolButton(this);
            button->setCheckable(true);
            layout()->addWidget(button);
            const std::size_t index = segments.size();
            QObject::connect(button, &QToolButton::clicked, [this, index] { Clicked(index); });
            segments.push_back({button});
        }
    }

    // Segment 1 is segments[0]; 0 and numbers past the count give null. The pointer holds only
    // until the next SetCount, which may move the vector's contents.
    Segment* At(UInt32 segment) { return segment >= 1 && segment <= segments.size() ? &segments[segment - 1] : nullptr; }

    std::vector<Segment> segments;

private:
    // The button's own toggling is replaced by the segment's behaviour.
    void Clicked(std::size_t index)
    {
        Segment& clicked = segments[index];
        // A checkable button has already toggled when clicked arrives, so its state before the
        // click is the opposite of what it shows now.
        const bool wasOn = !clicked.button->isChecked();
        switch (clicked.behavior) {
        case kHISegmentBehaviorRadio:
            // Also turns the clicked segment back on when it was on already, so a click cannot
            // leave the group with none.
            for (Segment& segment : segments)
                segment.button->setChecked(&segment == &clicked);
            break;
        case kHISegmentBehaviorToggles:
            break;
        case kHISegmentBehaviorSticky:
            clicked.button->setChecked(true);
            break;
        default:
            // A momentary segment returns to the state it had before the click.
            clicked.button->setChecked(wasOn);
            break;
        }
        // Comes last, so the command's handler sees the new on states.
        if (clicked.attributes & kHISegmentSendCmdToUserFocus) {
            const HICommand command{kHICommandFromControl, clicked.command, {nullptr, 0}};
            ProcessHICommand(&command);
        }
    }
};

// A null view or a control of another kind fails the cast and gives null, like a number out of
// range.
Segment* SegmentOf(ControlRef view, UInt32 segment)
{
    auto* segmented = dynamic_cast<SegmentedView*>(view);
    return segmented ? segmented->At(segment) : nullptr;
}

// Applies the change to the segment; paramErr when there is no such segment.
template <class Change>
OSStatus ChangeSegment(ControlRef view, UInt32 index, Change change)
{
    Segment* segment = SegmentOf(view, index);
    if (!segment)
        return paramErr;
    change(*segment);
    return noErr;
}

} // namespace

// The new view has no segments until HISegmentedViewSetSegmentCount adds them.
OSStatus HISegmentedViewCreate(int width, int height, ControlRef* outControl)
{
    auto* view = new SegmentedView;
    view->resize(width, height);
    AdoptWidgetAsControl(view, kControlKindSegmentedView);
    *outControl = view;
    return noErr;
}

OSStatus HISegmentedViewSetSegmentCount(ControlRef view, UInt32 count)
{
    auto* segmented = dynamic_cast<SegmentedView*>(view);
    if (!segmented)
        return paramErr;
    segmented->SetCount(count);
    return noErr;
}

UInt32 HISegmentedViewGetSegmentCount(ControlRef view)
{
    auto* segmented = dynamic_cast<SegmentedView*>(view);
    return segmented ? static_cast<UInt32>(segmented->segments.size()) : 0;
}

OSStatus HISegmentedViewSetSegmentBehavior(ControlRef view, UInt32 index, HISegmentBehavior behavior)
{
    return ChangeSegment(view, index, [behavior](Segment& segment) { segment.behavior = behavior; });
}

HISegmentBehavior HISegmentedViewGetSegmentBehavior(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    return segment ? segment->behavior : 0;
}

OSStatus HISegmentedViewChangeSegmentAttributes(ControlRef view, UInt32 index, OptionBits setThese, OptionBits clearThese)
{
    // Sets before it clears, so a bit in both masks ends up clear: attributes 1 with set 6 and
    // clear 2 give 5.
    return ChangeSegment(view, index, [=](Segment& segment) { segment.attributes = (segment.attributes | setThese) & ~clearThese; });
}

OptionBits HISegmentedViewGetSegmentAttributes(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    return segment ? segment->attributes : 0;
}

OSStatus HISegmentedViewSetSegmentCommand(ControlRef view, UInt32 index, UInt32 command)
{
    return ChangeSegment(view, index, [command](Segment& segment) { segment.command = command; });
}

UInt32 HISegmentedViewGetSegmentCommand(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    return segment ? segment->command : 0;
}

OSStatus HISegmentedViewSetSegmentImage(ControlRef view, UInt32 index, CGImageRef image)
{
    return ChangeSegment(view, index, [image](Segment& segment) {
        // Retained before the old one is released, so that setting the same image again cannot
        // drop its last reference.
        CGImageRetain(image);
        CGImageRelease(segment.image);
        segment.image = image;
        segment.button->setIcon(image ? QIcon(QPixmap::fromImage(CGImageGetQImage(image))) : QIcon());
    });
}

// The segment keeps its reference and none is added for the caller, who must retain the image to
// hold it longer.
CGImageRef HISegmentedViewGetSegmentImage(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    return segment ? segment->image : nullptr;
}

OSStatus HISegmentedViewSetSegmentEnabled(ControlRef view, UInt32 index, bool enabled)
{
    return ChangeSegment(view, index, [enabled](Segment& segment) {
        segment.button->setEnabled(enabled);
        segment.enabled = enabled;
    });
}

bool HISegmentedViewIsSegmentEnabled(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    // Read from the segment's own flag, because Qt reports a button as disabled whenever its
    // parent view is.
    return segment && segment->enabled;
}

// Any value but 0 turns the segment on. setChecked raises no clicked signal, so Clicked does not
// run: no command is sent, and other radio segments keep their state.
OSStatus HISegmentedViewSetSegmentValue(ControlRef view, UInt32 index, SInt32 value)
{
    return ChangeSegment(view, index, [value](Segment& segment) { segment.button->setChecked(value != 0); });
}

SInt32 HISegmentedViewGetSegmentValue(ControlRef view, UInt32 index)
{
    const Segment* segment = SegmentOf(view, index);
    return segment && segment->button->isChecked() ? 1 : 0;
}

OSStatus GetBestControlSize(ControlRef control, int* outWidth, int* outHeight)
{
    if (!control)
        return paramErr;
    // Takes the larger of the preferred and present size in each direction: a hint of 80 by 22 on
    // a control of 60 by 30 gives 80 by 30.
    const QSize size = control->sizeHint().expandedTo(control->size());
    *outWidth = size.width();
    *outHeight = size.height();
    return noErr;
}
