// What every toolbar item of the document windows is: its identifier, label, images, command and help key, by kind.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <span>
#include <string>
#include <vector>

namespace OMToolbarItems {

inline constexpr const char* kPrefix = "com.ombrel.toolbar.";
inline constexpr const char* kSeparator = "com.apple.hitoolbox.toolbar.separator";
inline constexpr const char* kSpace = "com.apple.hitoolbox.toolbar.space";
inline constexpr const char* kFlexibleSpace = "com.apple.hitoolbox.toolbar.flexiblespace";
inline constexpr const char* kPrint = "com.apple.hitoolbox.toolbar.print";
inline constexpr const char* kCustomize = "com.apple.hitoolbox.toolbar.customize";

struct CommandItem {
    const char* name; // after kPrefix
    const char* label;
    const char* image;
    UInt32 command;
    const char* helpKey;
};

struct ToggleItem {
    const char* name;
    const char* label;
    const char* image;
    const char* selectedImage;
    UInt32 command;
    const char* helpKey;
};

struct Segment {
    const char* label;
    const char* image;
    UInt32 command;
    bool radio;
    const char* selectedImage; // radio segments only
};

struct SegmentedItem {
    const char* name;
    const char* label;
    const char* helpKey;
    std::vector<Segment> segments;
};

struct MenuItem {
    const char* name;
    const char* label;
    const char* image;
    const char* disabledImage;
    UInt32 command;
    const char* helpKey;
    const char* menu; // in the menu description; null when the item builds its own
    bool clickSendsCommand;
};

std::span<const CommandItem> CommandItems();
std::span<const ToggleItem> ToggleItems();
const std::vector<SegmentedItem>& SegmentedItems();
std::span<const MenuItem> MenuItems();

// The full identifier of one of the program's items.
std::string Identifier(const char* name);
// True for the system's separator, space and flexible space, which a toolbar may show more than once.
bool IsSpacer(const std::string& identifier);
// What the user reads for the item, the system's items included; the identifier itself for an unknown one.
std::string LabelOf(const std::string& identifier);

} // namespace OMToolbarItems
