// Window toolbars: holders of a toolbar, and the toolbar that answers its delegate questions by
// asking a factory and keeps one item value per item, rebuilt whenever the items change.
#pragma once

#include "carbon-wrappers/OMCToolbarItem.h"

#include <list>
#include <string>
#include <vector>

class OMCToolbar;

class OMCToolbarBase {
public:
    explicit OMCToolbarBase(HIToolbarRef toolbar) : mToolbar(toolbar) {}
    virtual ~OMCToolbarBase() = default;
    OMCToolbarBase(const OMCToolbarBase&) = delete;
    OMCToolbarBase& operator=(const OMCToolbarBase&) = delete;

    HIToolbarRef GetToolbarRef() const { return mToolbar; }
    std::string GetIdentifier() const;
    void SetItems(const std::vector<std::string>& identifiers);
    CFIndex CountItems() const;
    // Borrowed from the toolbar; null outside the list.
    HIToolbarItemRef CopyItemAt(CFIndex index) const;
    std::string GetItemIdentifierAt(CFIndex index) const;
    std::vector<std::string> GetItemIdentifiers() const;

protected:
    HIToolbarRef mToolbar;
};

// Holds a toolbar made elsewhere, with a count of its own.
class OMCToolbarWrapper : public OMCToolbarBase {
public:
    explicit OMCToolbarWrapper(HIToolbarRef toolbar) : OMCToolbarBase(toolbar) { HIToolbarRetain(toolbar); }
    ~OMCToolbarWrapper() override { HIToolbarRelease(mToolbar); }
};

class OMCToolbarFactoryInterface {
public:
    virtual ~OMCToolbarFactoryInterface() = default;
    // Owned by the caller.
    virtual OMCToolbarItemImp* CreateItemImp(OMCToolbar& toolbar, CFStringRef identifier, HIToolbarItemRef item) = 0;
    // True when the identifier is the factory's and the new item was set up.
    virtual bool ConfigureItem(OMCToolbarItemWrapper& item) = 0;
    virtual void GetDefaultIdentifiers(CFMutableArrayRef identifiers) = 0;
    virtual void GetAllowedIdentifiers(CFMutableArrayRef identifiers) = 0;
    virtual OMCToolbar* CreateToolbar(CFStringRef /*identifier*/) { return nullptr; }
    virtual void ItemsChanged(OMCToolbar& /*toolbar*/) {}
};

// Must live as long as the window that shows it; the factory must outlive it.
class OMCToolbar : public OMCToolbarBase {
public:
    OMCToolbar(const std::string& identifier, OptionBits attributes, OMCToolbarFactoryInterface& factory);
    ~OMCToolbar() override;

    // The factory calls it right after construction.
    void InstallHandler();
    std::list<OMCToolbarItem>& GetItems() { return mItems; }
    void RebuildItems();

private:
    static OSStatus HandleEvent(EventHandlerCallRef next, EventRef event, void* toolbar);
    OSStatus CreateItem(EventRef event);

    OMCToolbarFactoryInterface& mFactory;
    std::list<OMCToolbarItem> mItems;
    EventHandlerRef mHandler = nullptr;
};
