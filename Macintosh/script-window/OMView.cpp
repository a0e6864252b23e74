/*
 * Handles keyboard focus for a panel and draws the frame that shows it. The display pane, seen as
 * a commander, decides everything: TakeFocus makes it the target, and DrawFocusFrame picks the
 * highlighted ring or the gray outlines by asking IsTargeted. The frame lies partly outside the
 * view, so it is drawn straight into the window's port and invalidated there.
 */
#include "Macintosh/script-window/OMView.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "TxeText/Common/commands/OBTxeCommandFactory.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kRingWidth = 3;
// The index is also the distance in pixels from the view's own border.
constexpr std::array<std::uint16_t, 5> kGraysInsideOut{0xAAAA, 0xEEEE, 0xEEEE, 0xEEEE, 0xAAAA};

Drawing::Color ToDrawing(const OBColor& color)
{
    const RGBColor rgb = color.ToRGBColor();
    return {rgb.red, rgb.green, rgb.blue};
}

// Port state put back however drawing ends.
class StPortState {
public:
    explicit StPortState(Drawing::Port& port) : mPort(port), mState(port.GetState()) {}
    ~StPortState() { mPort.SetState(mState); }
    StPortState(const StPortState&) = delete;
    StPortState& operator=(const StPortState&) = delete;

private:
    Drawing::Port& mPort;
    Drawing::PortState mState;
};

Drawing::Rect Outset(const Drawing::Rect& rect, int by)
{
    return {rect.top - by, rect.left - by, rect.bottom + by, rect.right + by};
}

} // namespace

OMView::OMView(LStream& stream) : OMView(stream.RequireFrame(), stream.ReadPaneID()) {}

OMView::OMView(const Drawing::Rect& frame, PaneIDT paneID) : LView(frame, paneID) {}

LCommander* OMView::GetTargetCommander()
{
    return dynamic_cast<LCommander*>(GetDisplayPane());
}

bool OMView::IsTargeted()
{
    LCommander* commander = GetTargetCommander();
    return commander && commander->IsTarget();
}

// Asks the super-commander which sub-commander it remembers, so the answer holds even while the
// commander is not the target.
bool OMView::HadTheKeysLast()
{
    LCommander* commander = GetTargetCommander();
    LCommander* super = commander ? commander->GetSuperCommander() : nullptr;
    return super && super->GetLatentSub() == commander;
}

void OMView::TakeFocus()
{
    LCommander* commander = GetTargetCommander();
    if (!commander || commander->IsTarget())
        return;
    // The hook runs while the old target still has the keys; the notification is posted after the
    // switch, so its observers find the new target in place.
    WillTakeFocus();
    LCommander::SwitchTarget(commander);
    OBNotificationCenter::Instance().Post(kPaneActivated, GetDisplayPane());
}

void OMView::DrawFocusFrame()
{
    LWindow* window = GetWindow();
    if (!window || !window->GetPort())
        return;
    Drawing::Port& port = *window->GetPort();
    const StPortState keep(port);
    // Inside what is being drawn, so that an update of part of the window leaves the panes it does not draw as
    // they were, with no ring over them.
    Drawing::Region clip = port.GetClip();
    // The clip is in the port's current coordinates, so it has to be shifted along with the
    // origin. With a horizontal origin of -20, local 0 is port 20, and the clip moves by 20.
    const Drawing::Point origin = port.GetOrigin();
    clip.Offset(-origin.h, -origin.v);
    port.SetOrigin({0, 0});
    port.SetClip(clip);
    port.PenNormal();
    const Drawing::Rect frame = CalcPortFrameRect();
    if (IsTargeted()) {
        port.SetForeColor(ToDrawing(OBColor::HighlightColor()));
        port.SetPenSize(kRingWidth, kRingWidth);
        // The pen draws inwards from the rectangle. For a frame whose left is 10, the rectangle
        // starts at 8 and the ring covers columns 8, 9 and 10.
        port.FrameRect(Outset(frame, kRingWidth - 1));
        return;
    }
    for (int ring = 0; ring < static_cast<int>(kGraysInsideOut.size()); ++ring) {
        const std::uint16_t gray = kGraysInsideOut[ring];
        port.SetForeColor({gray, gray, gray});
        port.FrameRect(Outset(frame, ring));
    }
}

void OMView::RefreshFocusFrame()
{
    LWindow* window = GetWindow();
    if (!window)
        return;
    // The larger of the two reaches, here 4 rather than 2, so that changing from one style to the
    // other leaves no remains.
    const int outermost = std::max(kRingWidth - 1, static_cast<int>(kGraysInsideOut.size()) - 1);
    const Drawing::Rect frame = Outset(CalcPortFrameRect(), outermost);
    window->InvalidateRect(OBGenericRect<int>(frame.left, frame.top, frame.right, frame.bottom));
}

OBColor ColorFromName(std::string_view name)
{
    return OMColorFromName(name).value_or(OMNoColor());
}

std::int32_t ZoomFromText(std::string_view text)
{
    return OBScaleOfPercent(std::string(text));
}
