// The tagging program's menu bar: File and Print. Each item's wanted state is its tag, "enable" or "disable";
// the enabling pass applies the tags, so a state set between two passes shows at the next.
#pragma once

#include "platform/rbframework/MenuBar.h"

#include <initializer_list>
#include <string_view>

class Menu : public MenuBar {
public:
    static constexpr const char* kEnable = "enable";
    static constexpr const char* kDisable = "disable";

    Menu();

    // The item by its name; throws RuntimeException for a name the bar lacks.
    MenuItem& Item(std::string_view name);
    void SetTag(std::initializer_list<std::string_view> names, const char* tag);
    // The state of the items that follow the document's tags, and of those always enabled.
    void ApplyTags();

private:
    void Untitled1();
    void Untitled2();
};
