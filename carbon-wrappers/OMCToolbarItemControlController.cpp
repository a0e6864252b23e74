/*
 * Gives toolbar items a view, and links item, view and controller through Carbon event handlers
 * that carry raw pointers. When the toolbar asks for a custom view, MakeView has the subclass
 * create one, installs the view's handlers and returns the control in the event. From then on the
 * view's events bring size questions and its disposal to the controller. When the item is
 * destroyed, the view is disposed of before the controller is deleted, since the view's handlers
 * still point to it.
 */
#include "carbon-wrappers/OMCToolbarItemControlController.h"

#include "carbon-wrappers/OMCEvent.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/MouseTracking.h"
#include "platform/toolbox/SegmentedViews.h"

#include <algorithm>

namespace {

// Any menu number that no other menu of the system uses.
constexpr MenuID kSegmentMenuID = 2109;
// The longest press that HandleClick still takes for a click.
constexpr double kClickSeconds = 1.0;

// The list does not own its entries: a controller adds itself when built and takes itself out when
// destroyed.
std::vector<OMCToolbarItemControlController*>& Registry()
{
    static std::vector<OMCToolbarItemControlController*> controllers;
    return controllers;
}

void SetSegmentImage(ControlRef view, UInt32 segment, const std::string& name)
{
    const OMCImage image(name, CFBundleGetMainBundle());
    HISegmentedViewSetSegmentImage(view, segment, image.GetCGImage());
}

} // namespace

// The object must come from new, because the item's destruct event deletes it. The handler
// references are not kept: the handlers sit on the item's own event target and go with it.
OMCToolbarItemControlController::OMCToolbarItemControlController(HIToolbarItemRef item) : mItem(item)
{
    static const EventTypeSpec kItemTypes[] = {{kEventClassToolbarItem, kEventToolbarItemCreateCustomView},
                                               {kEventClassHIObject, kEventHIObjectDestruct}};
    static const EventTypeSpec kActionType = {kEventClassToolbarItem, kEventToolbarItemPerformAction};
    EventTargetRef target = HIToolbarItemGetEventTarget(item);
    InstallEventHandler(target, &HandleItemEvent, std::size(kItemTypes), kItemTypes, this, nullptr);
    InstallEventHandler(target, &HandleAction, 1, &kActionType, this, nullptr);
    Registry().push_back(this);
}

OMCToolbarItemControlController::~OMCToolbarItemControlController()
{
    // Without this, Find could return a pointer to a deleted controller.
    std::erase(Registry(), this);
}

OMCToolbarItemControlController* OMCToolbarItemControlController::Find(HIToolbarItemRef item)
{
    const auto found = std::find_if(Registry().begin(), Registry().end(), [item](auto* each) { return each->mItem == item; });
    return found == Registry().end() ? nullptr : *found;
}

OSStatus OMCToolbarItemControlController::HandleItemEvent(EventHandlerCallRef, EventRef event, void* data)
{
    auto* controller = static_cast<OMCToolbarItemControlController*>(data);
    if (GetEventClass(event) == kEventClassToolbarItem && GetEventKind(event) == kEventToolbarItemCreateCustomView)
        return controller->MakeView(event);
    if (GetEventClass(event) == kEventClassHIObject && GetEventKind(event) == kEventHIObjectDestruct) {
        // The control goes first: its dispose event comes back through HandleViewEvent to
        // ReleaseControl, which needs a living controller.
        if (controller->mView)
            DisposeControl(controller->mView->GetControlRef());
        delete controller;
    }
    return noErr;
}

OSStatus OMCToolbarItemControlController::MakeView(EventRef event)
{
    mView = CreateControl();
    static const EventTypeSpec kViewTypes[] = {{kEventClassControl, kEventControlGetSizeConstraints},
                                               {kEventClassControl, kEventControlDispose},
                                               {kEventClassToolbarItemView, kEventToolbarItemViewConfigForSize}};
    // Installed before the control reaches the toolbar, so that the first question about its size
    // finds an answer.
    mView->InstallHandler(&HandleViewEvent, std::size(kViewTypes), kViewTypes, this, nullptr);
    ControlRef control = mView->GetControlRef();
    return SetEventParameter(event, kEventParamControlRef, typeControlRef, sizeof control, &control);
}

OSStatus OMCToolbarItemControlController::HandleAction(EventHandlerCallRef, EventRef, void* data)
{
    return data ? static_cast<OMCToolbarItemControlController*>(data)->PerformAction() : eventNotHandledErr;
}

OSStatus OMCToolbarItemControlController::HandleViewEvent(EventHandlerCallRef, EventRef event, void* data)
{
    auto* controller = static_cast<OMCToolbarItemControlController*>(data);
    // Event kinds are numbered within their class, so the class is tested first. The other two
    // registered types are both control events, and their kind alone tells them apart below.
    if (GetEventClass(event) == kEventClassToolbarItemView) {
        HIToolbarDisplaySize size = 0;
        const OSStatus status = GetEventParameter(event, kEventParamToolbarDisplaySize, typeToolbarDisplaySize, nullptr,
                                                  sizeof size, nullptr, &size);
        return status != noErr ? status : controller->SetDisplaySize(size);
    }
    if (GetEventKind(event) == kEventControlDispose) {
        if (controller)
            controller->ReleaseControl();
        return noErr;
    }
    ControlRef control = nullptr;
    GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof control, nullptr, &control);
    HISize minimum{0, 0};
    HISize maximum{0, 0};
    controller->GetSizeConstraints(control, minimum, maximum);
    SetEventParameter(event, kEventParamMinimumSize, typeHISize, sizeof minimum, &minimum);
    return SetEventParameter(event, kEventParamMaximumSize, typeHISize, sizeof maximum, &maximum);
}

OMCToolbarItemSegmentController::OMCToolbarItemSegmentController(HIToolbarItemRef item, std::vector<OMCToolbarSegment> segments)
    : OMCToolbarItemControlController(item), mSegments(std::move(segments)), mMenu(kSegmentMenuID, 0)
{
    // Goes from last to first because AddMenuItem puts each entry at the top: for segments A, B, C
    // the menu reads C, then B C, then A B C.
    for (auto segment = mSegments.rbegin(); segment != mSegments.rend(); ++segment)
        AddMenuItem(*segment);
    HIToolbarItemSetMenu(item, mMenu.GetMenuRef());
}

void OMCToolbarItemSegmentController::AddMenuItem(const OMCToolbarSegment& segment)
{
    // The new entry lands in first place, which is why the image below goes to item 1.
    mMenu.InsertItemText(segment.label, 0, 0, segment.command);
    // A segment without its image still has its menu item.
    const std::string::size_type dot = segment.imageName.rfind('.');
    // The split is at the last dot: "zoom.in.png" gives the name "zoom.in" and the type "png". A
    // name without a dot leaves the entry with text only.
    if (dot != std::string::npos && OMCImage(segment.imageName, CFBundleGetMainBundle()).GetCGImage())
        OMCMenuItem(mMenu, 1).SetImageFromBundle(segment.imageName.substr(0, dot), segment.imageName.substr(dot + 1));
}

std::unique_ptr<OMCControl> OMCToolbarItemSegmentController::CreateControl()
{
    ControlRef view = nullptr;
    HISegmentedViewCreate(115, 28, &view);
    HISegmentedViewSetSegmentCount(view, static_cast<UInt32>(mSegments.size()));
    // Segments count from 1 in the view and from 0 in the vector.
    for (UInt32 index = 1; index <= mSegments.size(); ++index) {
        const OMCToolbarSegment& segment = mSegments[index - 1];
        HISegmentedViewSetSegmentBehavior(view, index, segment.behavior);
        // The view sends a segment's command to the user focus by itself, which leaves
        // PerformAction nothing to do.
        HISegmentedViewChangeSegmentAttributes(view, index, kHISegmentSendCmdToUserFocus, 0);
        HISegmentedViewSetSegmentCommand(view, index, segment.command);
        SetSegmentImage(view, index, segment.imageName);
    }
    // Replaces the plain image that the loop has just given segment 1. The test for an empty list
    // must stay in front, as front() needs an element.
    if (!mSegments.empty() && mSegments.front().behavior == kHISegmentBehaviorRadio && !mSegments.front().selectedImageName.empty())
        SetSegmentImage(view, 1, mSegments.front().selectedImageName);
    return std::make_unique<OMCControl>(view);
}

void OMCToolbarItemSegmentController::GetSizeConstraints(ControlRef control, HISize& minimum, HISize& maximum)
{
    int width = 0;
    int height = 0;
    GetBestControlSize(control, &width, &height);
    // Equal limits fix the size: a control measured at 115 by 28 gets that as both minimum and
    // maximum.
    minimum = maximum = {double(width), double(height)};
}

// Takes a count of its own on both images. Once the view exists, the field of the image on show is
// null and the other field holds the one to swap in.
OMCMenuToolbarItemController::OMCMenuToolbarItemController(HIToolbarItemRef item, CGImageRef enabledImage, CGImageRef disabledImage,
                                                           bool clickSendsCommand, MenuRef menu)
    : OMCToolbarItemControlController(item),
      mEnabledImage(CGImageRetain(enabledImage)),
      mDisabledImage(CGImageRetain(disabledImage)),
      mClickSendsCommand(clickSendsCommand)
{
    HIToolbarItemSetMenu(item, menu);
}

OMCMenuToolbarItemController::~OMCMenuToolbarItemController()
{
    // CGImageRelease ignores null, the value left in a field whose image has gone to the view.
    CGImageRelease(mEnabledImage);
    CGImageRelease(mDisabledImage);
}

std::unique_ptr<OMCControl> OMCMenuToolbarItemController::CreateControl()
{
    auto view = std::make_unique<OMCImageViewWithItemController>(mEnabledImage, *this);
    view->SetScaleToFit(true);
    // The view has the enabled image now, so this count is given up; SetEnabled gets the image
    // back through CopyImage.
    CGImageRelease(mEnabledImage);
    mEnabledImage = nullptr;
    static const EventTypeSpec kClick = {kEventClassControl, kEventControlClick};
    // The handler's data is the view, not the controller. Moving the unique_ptr out on return
    // leaves the view at the same address, so the pointer stays valid.
    view->InstallHandler(&HandleClick, 1, &kClick, view.get(), nullptr);
    return view;
}

void OMCMenuToolbarItemController::GetSizeConstraints(ControlRef, HISize& minimum, HISize& maximum)
{
    const double side = HIToolbarGetDisplaySize(GetToolbar()) == kHIToolbarDisplaySizeSmall ? 24.0 : 32.0;
    minimum = maximum = {side, side};
}

OSStatus OMCMenuToolbarItemController::PopUpMenu()
{
    const OMCControl* view = GetControl();
    const Rect bounds = view ? view->GetBounds() : Rect{};
    Rect window{0, 0, 0, 0};
    if (view)
        GetWindowBounds(view->GetOwner(), 0, &window);
    // Window coordinates become screen coordinates here. A button from 100 to 132 in a window
    // whose left edge is at 200 gives 100 - 16 + 200 = 284.
    const int h = bounds.left - (bounds.right - bounds.left) / 2 + window.left;
    const int v = bounds.bottom + window.top;
    MenuRef menu = HIToolbarItemCopyMenu(GetItem());
    if (!menu)
        return eventNotHandledErr;
    // A Point holds the vertical coordinate first. The call returns only when the menu has closed,
    // so the copied menu can be released right after it.
    PopUpMenuSelect(menu, {static_cast<SInt16>(v), static_cast<SInt16>(h)});
    ReleaseMenu(menu);
    return noErr;
}

OSStatus OMCMenuToolbarItemController::HandleClick(EventHandlerCallRef, EventRef, void* data)
{
    auto& controller = static_cast<OMCImageViewWithItemController*>(data)->GetController();
    // The flag comes first, so an item without it opens its menu at once instead of waiting for
    // the mouse. With it, a release after 0.3 seconds sends the command, while a timeout or a
    // movement goes on to PerformAction.
    if (controller.mClickSendsCommand && TrackMouseLocationWithOptions(kClickSeconds) == kMouseTrackingMouseUp) {
        MenuCommand command = 0;
        HIToolbarItemGetCommandID(controller.GetItem(), &command);
        return OMCCommandEvent::Process(command, nullptr, 0);
    }
    return controller.PerformAction();
}

void OMCMenuToolbarItemController::SetEnabled(bool enabled)
{
    auto* view = static_cast<OMCImageView*>(GetControl());
    if (view && enabled != view->IsEnabled()) {
        // When an enabled view is disabled, shownLater is mEnabledImage, null by then, and
        // shownNow is mDisabledImage. The enabled image moves from the view into the first, the
        // disabled one goes into the view, and the second is cleared, so the fields again hold
        // only the image not on show.
        CGImageRef& shownLater = enabled ? mDisabledImage : mEnabledImage;
        CGImageRef& shownNow = enabled ? mEnabledImage : mDisabledImage;
        CGImageRelease(shownLater);
        // Must come before SetImage, which replaces the image fetched here.
        shownLater = view->CopyImage();
        view->SetImage(shownNow);
        CGImageRelease(shownNow);
        shownNow = nullptr;
        if (enabled)
            view->Enable();
        else
            view->Disable();
    }
    // Runs without a view too, and when the image already fits, so the item's own attribute is set
    // on each call.
    HIToolbarItemChangeAttributesInWindow(GetItem(), view ? view->GetOwner() : nullptr, enabled ? 0 : kHIToolbarItemDisabled,
                                          enabled ? kHIToolbarItemDisabled : 0);
}
