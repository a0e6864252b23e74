// The items of a window toolbar: a holder of one item, the implementations that keep an item's
// enabled, checked and image state in step with its command's status, and the value the toolbar
// keeps for each item.
#pragma once

#include "platform/toolbox/Toolbars.h"

#include <memory>
#include <string>

class OMCMenu;
class OMCControl;

struct OMCCommandStatus {
    UInt32 command = 0;
    bool enabled = false;
    bool checked = false;
};

// Where items learn their commands' status: for a document window, its commander chain.
class OMCCommandStateUpdater {
public:
    virtual ~OMCCommandStateUpdater() = default;
    virtual OMCCommandStatus GetCommandStatus(UInt32 command) = 0;
};

// Borrows the item, which its toolbar owns.
class OMCToolbarItemWrapper {
public:
    explicit OMCToolbarItemWrapper(HIToolbarItemRef item) : mItem(item) {}
    virtual ~OMCToolbarItemWrapper() = default;

    HIToolbarItemRef GetItemRef() const { return mItem; }
    std::string GetIdentifier() const;
    void SetImage(CGImageRef image) { HIToolbarItemSetImage(mItem, image); }
    void SetHelpText(CFStringRef shortText, CFStringRef longText) { HIToolbarItemSetHelpText(mItem, shortText, longText); }
    void SetMenu(const OMCMenu& menu);
    // Owned by the caller.
    MenuRef CopyMenu() const { return HIToolbarItemCopyMenu(mItem); }
    void SetCommandID(MenuCommand command) { HIToolbarItemSetCommandID(mItem, command); }
    MenuCommand GetCommandID() const;
    void SetEnabled(bool enabled, WindowRef window);
    void SetLabel(const std::string& label);
    void Configure(const std::string& label, CGImageRef image, MenuCommand command);

private:
    HIToolbarItemRef mItem;
};

class OMCToolbarItemImp : public OMCToolbarItemWrapper {
public:
    using OMCToolbarItemWrapper::OMCToolbarItemWrapper;
    virtual bool HandlesCommand(UInt32 command) const = 0;
    virtual std::string GetName() const = 0;
    virtual void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) = 0;
};

// Copies share one implementation, which goes with the last copy.
class OMCToolbarItem {
public:
    explicit OMCToolbarItem(OMCToolbarItemImp* imp) : mImp(imp) {}
    virtual ~OMCToolbarItem() = default;

    OMCToolbarItemImp& GetImp() const { return *mImp; }
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window);

private:
    std::shared_ptr<OMCToolbarItemImp> mImp;
};

// A button for one command, enabled with it.
class OMCCommandToolbarItem : public OMCToolbarItemImp {
public:
    OMCCommandToolbarItem(HIToolbarItemRef item, std::string name) : OMCToolbarItemImp(item), mName(std::move(name)) {}
    bool HandlesCommand(UInt32 command) const override { return GetCommandID() == command; }
    std::string GetName() const override { return mName; }
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;

private:
    std::string mName;
};

// A button whose image shows whether its command is checked: the two images come from the registry.
class OMCToolbarToggleItem : public OMCCommandToolbarItem {
public:
    using OMCCommandToolbarItem::OMCCommandToolbarItem;
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;
    // False, leaving the image alone, when the item has no registered image for that state.
    bool SetToggleImage(bool checked);
};
