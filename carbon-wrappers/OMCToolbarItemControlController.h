// The controllers of toolbar items that show a view of their own: a segmented control whose segments
// are separate commands, or an icon that pops up a menu. A controller answers its item's events,
// lives exactly as long as the item, and is found from the item through a registry.
#pragma once

#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/toolbox/Toolbars.h"

#include <memory>
#include <string>
#include <vector>

class OMCToolbarItemControlController {
public:
    // Registers itself and installs its item's handlers; the item's destruction deletes it.
    explicit OMCToolbarItemControlController(HIToolbarItemRef item);
    virtual ~OMCToolbarItemControlController();
    OMCToolbarItemControlController(const OMCToolbarItemControlController&) = delete;
    OMCToolbarItemControlController& operator=(const OMCToolbarItemControlController&) = delete;

    // The first registered controller of the item, or null.
    static OMCToolbarItemControlController* Find(HIToolbarItemRef item);

    OMCControl* GetControl() const { return mView.get(); }
    HIToolbarItemRef GetItem() const { return mItem; }
    HIToolbarRef GetToolbar() const { return HIToolbarItemGetToolbar(mItem); }

    virtual std::unique_ptr<OMCControl> CreateControl() = 0;
    virtual void GetSizeConstraints(ControlRef control, HISize& minimum, HISize& maximum) = 0;
    virtual OSStatus PerformAction() { return eventNotHandledErr; }
    // Views here follow the display size through their size constraints alone.
    virtual OSStatus SetDisplaySize(HIToolbarDisplaySize /*size*/) { return noErr; }
    // Forgets the view (the control itself is being disposed of).
    virtual void ReleaseControl() { mView.reset(); }

private:
    static OSStatus HandleItemEvent(EventHandlerCallRef next, EventRef event, void* controller);
    static OSStatus HandleAction(EventHandlerCallRef next, EventRef event, void* controller);
    static OSStatus HandleViewEvent(EventHandlerCallRef next, EventRef event, void* controller);
    OSStatus MakeView(EventRef event);

    std::unique_ptr<OMCControl> mView;
    HIToolbarItemRef mItem;
};

struct OMCToolbarSegment {
    OMCToolbarSegment(std::string segmentLabel, UInt32 segmentCommand, std::string image, UInt32 segmentBehavior,
                      std::string selectedImage = std::string())
        : label(std::move(segmentLabel)), imageName(std::move(image)), selectedImageName(std::move(selectedImage)),
          command(segmentCommand), behavior(segmentBehavior)
    {
    }

    std::string label;
    std::string imageName;
    std::string selectedImageName; // empty: the segment shows its image selected or not
    UInt32 command;
    UInt32 behavior;
};

class OMCToolbarItemSegmentController : public OMCToolbarItemControlController {
public:
    // The item's menu lists the segments in order, for when the toolbar shows labels only.
    OMCToolbarItemSegmentController(HIToolbarItemRef item, std::vector<OMCToolbarSegment> segments);

    std::unique_ptr<OMCControl> CreateControl() override;
    void GetSizeConstraints(ControlRef control, HISize& minimum, HISize& maximum) override;
    // Segments send their commands themselves.
    OSStatus PerformAction() override { return noErr; }
    virtual void AddMenuItem(const OMCToolbarSegment& segment);
    // 1-based.
    OMCToolbarSegment GetSegment(UInt32 index) const { return mSegments.at(index - 1); }

private:
    std::vector<OMCToolbarSegment> mSegments;
    OMCMenu mMenu;
};

class OMCMenuToolbarItemController;

class OMCImageViewWithItemController : public OMCImageView {
public:
    OMCImageViewWithItemController(CGImageRef image, OMCMenuToolbarItemController& controller)
        : OMCImageView(image), mController(controller)
    {
    }
    OMCMenuToolbarItemController& GetController() const { return mController; }

private:
    OMCMenuToolbarItemController& mController;
};

class OMCMenuToolbarItemController : public OMCToolbarItemControlController {
public:
    // A quick click sends the item's command when `clickSendsCommand`; otherwise, and when the
    // button is held or the mouse moves, the menu pops up.
    OMCMenuToolbarItemController(HIToolbarItemRef item, CGImageRef enabledImage, CGImageRef disabledImage,
                                 bool clickSendsCommand, MenuRef menu);
    ~OMCMenuToolbarItemController() override;

    std::unique_ptr<OMCControl> CreateControl() override;
    void GetSizeConstraints(ControlRef control, HISize& minimum, HISize& maximum) override;
    OSStatus PerformAction() override { return PopUpMenu(); }
    virtual OSStatus PopUpMenu();
    // Swaps the shown image only when the state changes.
    void SetEnabled(bool enabled);

private:
    static OSStatus HandleClick(EventHandlerCallRef next, EventRef event, void* view);

    CGImageRef mEnabledImage;
    CGImageRef mDisabledImage;
    bool mClickSendsCommand;
};
