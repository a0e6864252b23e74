#include "carbon-wrappers/OMCToolbarImageRegistry.h"

#include <map>
#include <utility>

namespace {

std::map<HIToolbarItemRef, std::pair<std::string, std::string>>& Entries()
{
    static std::map<HIToolbarItemRef, std::pair<std::string, std::string>> entries;
    return entries;
}

} // namespace

void OMCToolbarImageRegistry::Register(HIToolbarItemRef item, const std::string& offImage, const std::string& onImage)
{
    Entries().try_emplace(item, offImage, onImage);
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
