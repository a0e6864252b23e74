/*
 * Keeps a process-wide table from toolbar items to their pairs of image names. Register adds an
 * entry and ties its removal to the item's destruction event; the getters return copies of the
 * names.
 */
#include "carbon-wrappers/OMCToolbarImageRegistry.h"

#include <map>
#include <utility>

namespace {

std::map<HIToolbarItemRef, std::pair<std::string, std::string>>& Entries()
{
    static std::map<HIToolbarItemRef, std::pair<std::string, std::string>> entries;
    return entries;
}

// A destroyed item's entry goes with it, so that a new item made at its address starts without one.
OSStatus ForgetItem(EventHandlerCallRef, EventRef, void* item)
{
    Entries().erase(static_cast<HIToolbarItemRef>(item));
    // Declining the event lets the item's own destruction go on.
    return eventNotHandledErr;
}

} // namespace

void OMCToolbarImageRegistry::Register(HIToolbarItemRef item, const std::string& offImage, const std::string& onImage)
{
    // try_emplace leaves an existing entry alone and reports false, so an item registered twice
    // still gets only one destruction handler.
    if (!Entries().try_emplace(item, offImage, onImage).second)
        return;
    static const EventTypeSpec kDestruct = {kEventClassHIObject, kEventHIObjectDestruct};
    // The item itself is the handler's user data, which gives ForgetItem the key to erase.
    InstallEventHandler(HIToolbarItemGetEventTarget(item), &ForgetItem, 1, &kDestruct, item, nullptr);
}

std::string OMCToolbarImageRegistry::GetOffImage(HIToolbarItemRef item)
{
    const auto found = Entries().find(item);
    return found == Entries().end() ? std::string() : found->second.first;
}

std::string OMCToolbarImageRegistry::GetOnImage(HIToolbarItemRef item)
{
    const auto found = Entries().find(item);
    return found == Entries().end() ? std::string() : found->second.second;
}
