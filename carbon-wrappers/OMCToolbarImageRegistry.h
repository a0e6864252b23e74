// The two images of each toggle toolbar item, for its unchecked and checked states, kept as long
// as the item lives.
#pragma once

#include "platform/toolbox/Toolbars.h"

#include <string>

class OMCToolbarImageRegistry {
public:
    OMCToolbarImageRegistry() = delete;

    // An item keeps the first pair registered for it.
    static void Register(HIToolbarItemRef item, const std::string& offImage, const std::string& onImage);
    // "" when the item has no entry.
    static std::string GetOffImage(HIToolbarItemRef item);
    static std::string GetOnImage(HIToolbarItemRef item);
};
