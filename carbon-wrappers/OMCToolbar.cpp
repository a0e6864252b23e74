/*
 * Wraps a toolbox toolbar and answers its events with the help of a factory. HandleEvent passes
 * requests for identifiers to the factory, lets CreateItem make and configure a single item, and
 * has RebuildItems renew the item list after an addition, a removal or a layout change. Nothing is
 * answered until InstallHandler has run. The base class's queries keep no list of their own: they
 * copy the toolbar's current items on each call.
 */
#include "carbon-wrappers/OMCToolbar.h"

#include "carbon-wrappers/OMCRef.h"

namespace {

// The result carries the count from its creation, which the OMCToolbar destructor gives back. It
// stays null if creation fails.
HIToolbarRef NewToolbar(const std::string& identifier, OptionBits attributes)
{
    const OMCString name(identifier);
    HIToolbarRef toolbar = nullptr;
    HIToolbarCreate(name.Get(), attributes, &toolbar);
    return toolbar;
}

OSStatus FillIdentifiers(EventRef event, OMCToolbarFactoryInterface& factory, bool allowed)
{
    // The event carries a reference to the caller's mutable array. The factory appends to that
    // same array, so nothing has to be written back into the event.
    CFMutableArrayRef identifiers = nullptr;
    const OSStatus status = GetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, nullptr,
                                              sizeof identifiers, nullptr, &identifiers);
    if (status != noErr)
        return status;
    if (allowed)
        factory.GetAllowedIdentifiers(identifiers);
    else
        factory.GetDefaultIdentifiers(identifiers);
    return noErr;
}

} // namespace

std::string OMCToolbarBase::GetIdentifier() const
{
    return OMCString(HIToolbarCopyIdentifier(mToolbar), true).ToStdString();
}

void OMCToolbarBase::SetItems(const std::vector<std::string>& identifiers)
{
    // Null callbacks make an array that retains nothing, so each string keeps just the count from
    // its creation, and the holder drops it after the toolbar has read the list. For three
    // identifiers, three strings are created here and three released on return.
    OMCMutableRefArray array(CFArrayCreateMutable(kCFAllocatorDefault, static_cast<CFIndex>(identifiers.size()), nullptr));
    for (const std::string& identifier : identifiers)
        CFArrayAppendValue(array.Get(), OMCUtil::CreateCFString(identifier));
    HIToolbarSetItemsWithIdentifiers(mToolbar, array.Get());
}

CFIndex OMCToolbarBase::CountItems() const
{
    CFArrayRef items = nullptr;
    if (HIToolbarCopyItems(mToolbar, &items) != noErr)
        return 0;
    return OMCArrayImp<CFArrayRef>(items, true).GetCount();
}

// Despite its name, this passes no count to the caller, who must not release the item. Only the
// copied array is released here.
HIToolbarItemRef OMCToolbarBase::CopyItemAt(CFIndex index) const
{
    CFArrayRef items = nullptr;
    if (HIToolbarCopyItems(mToolbar, &items) != noErr)
        return nullptr;
    const OMCArrayImp<CFArrayRef> held(items, true);
    return static_cast<HIToolbarItemRef>(const_cast<void*>(held.GetValueAtIndex(index)));
}

std::string OMCToolbarBase::GetItemIdentifierAt(CFIndex index) const
{
    HIToolbarItemRef item = CopyItemAt(index);
    return item ? OMCToolbarItemWrapper(item).GetIdentifier() : std::string();
}

std::vector<std::string> OMCToolbarBase::GetItemIdentifiers() const
{
    std::vector<std::string> identifiers;
    // The end test and the lookup each copy the item list, so three items take four copies for
    // counting and three for reading. If the list shrinks meanwhile, an index past its end gives
    // "" rather than a failure.
    for (CFIndex index = 0; index < CountItems(); ++index)
        identifiers.push_back(GetItemIdentifierAt(index));
    return identifiers;
}

OMCToolbar::OMCToolbar(const std::string& identifier, OptionBits attributes, OMCToolbarFactoryInterface& factory)
    : OMCToolbarBase(NewToolbar(identifier, attributes)), mFactory(factory)
{
}

OMCToolbar::~OMCToolbar()
{
    // Removing the items as the toolbar goes is no change the factory should hear of.
    if (mHandler)
        RemoveEventHandler(mHandler);
    // The items go with the toolbar; their values must not outlive it.
    mItems.clear();
    // Members are destroyed only after this body, which is why the list is emptied by hand before
    // the toolbar is released.
    HIToolbarRelease(mToolbar);
}

// Call it once per toolbar: mHandler remembers a single handler, and that is the one the
// destructor removes. The handler keeps a pointer to this object.
void OMCToolbar::InstallHandler()
{
    static const EventTypeSpec kTypes[] = {
        {kEventClassToolbar, kEventToolbarGetDefaultIdentifiers}, {kEventClassToolbar, kEventToolbarGetAllowedIdentifiers},
        {kEventClassToolbar, kEventToolbarCreateItemWithIdentifier}, {kEventClassToolbar, kEventToolbarItemAdded},
        {kEventClassToolbar, kEventToolbarItemRemoved}, {kEventClassToolbar, kEventToolbarLayoutChanged},
    };
    InstallEventHandler(HIToolbarGetEventTarget(mToolbar), &OMCToolbar::HandleEvent, std::size(kTypes), kTypes, this, &mHandler);
}

// Replaces the whole list, so references and iterators taken from GetItems are invalid afterwards.
// The factory hears of the change even when the items could not be copied, and then finds an empty
// list.
void OMCToolbar::RebuildItems()
{
    mItems.clear();
    CFArrayRef items = nullptr;
    if (HIToolbarCopyItems(mToolbar, &items) == noErr) {
        const OMCArrayImp<CFArrayRef> held(items, true);
        for (CFIndex index = 0; index < held.GetCount(); ++index) {
            auto item = static_cast<HIToolbarItemRef>(const_cast<void*>(held.GetValueAtIndex(index)));
            // Released at the end of each turn; a factory that wants to keep the identifier must
            // retain or copy it.
            const OMCString identifier(HIToolbarItemCopyIdentifier(item), true);
            mItems.emplace_back(mFactory.CreateItemImp(*this, identifier.Get(), item));
        }
    }
    mFactory.ItemsChanged(*this);
}

OSStatus OMCToolbar::HandleEvent(EventHandlerCallRef, EventRef event, void* data)
{
    auto& toolbar = *static_cast<OMCToolbar*>(data);
    if (GetEventClass(event) != kEventClassToolbar)
        return eventNotHandledErr;
    switch (GetEventKind(event)) {
    case kEventToolbarGetDefaultIdentifiers:
        return FillIdentifiers(event, toolbar.mFactory, false);
    case kEventToolbarGetAllowedIdentifiers:
        return FillIdentifiers(event, toolbar.mFactory, true);
    case kEventToolbarCreateItemWithIdentifier:
        return toolbar.CreateItem(event);
    // Each of these events rebuilds the list by itself, so removing one item and adding another
    // causes at least two rebuilds.
    case kEventToolbarItemAdded:
    case kEventToolbarItemRemoved:
    case kEventToolbarLayoutChanged:
        toolbar.RebuildItems();
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

OSStatus OMCToolbar::CreateItem(EventRef event)
{
    CFStringRef identifier = nullptr;
    const OSStatus status = GetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, nullptr,
                                              sizeof identifier, nullptr, &identifier);
    if (status != noErr)
        return status;
    HIToolbarItemRef item = nullptr;
    HIToolbarItemCreate(identifier, 0, &item);
    OMCToolbarItemWrapper wrapper(item);
    if (!mFactory.ConfigureItem(wrapper)) {
        // Nothing else holds a declined item.
        HIToolbarItemRelease(item);
        return noErr;
    }
    // An accepted item is handed over in the event and not released here, unlike a declined one.
    return SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
}
