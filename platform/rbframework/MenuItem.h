// An item of the companion programs' menus, or a menu with its items. Its name finds it; its tag is the
// program's own string; its key ("Cmd+O", "Cmd+Shift+s") is a key equivalent, Cmd standing for Ctrl. A
// caption of "-" makes a separator.
#pragma once

#include "platform/rbframework/RBEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MenuItem {
public:
    MenuItem(std::string name, std::string caption, std::string key = {});
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return mName; }
    const std::string& Text() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    const std::string& Key() const { return mKey; }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsSeparator() const { return mText == "-"; }
    // The state the enabling pass gives the item before EnableMenuItems runs.
    bool AutoEnable() const { return mAutoEnable; }
    void SetAutoEnable(bool autoEnable) { mAutoEnable = autoEnable; }
    // Gives every item below this one, menus aside, its AutoEnable state.
    void ResetToAutoEnable();

    // Adds an item at the end of this menu.
    MenuItem& Append(std::unique_ptr<MenuItem> item);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return mItems; }
    // This item or the first below it with the name, or null.
    MenuItem* Find(std::string_view name);
    // The enabled item below this one whose key is the Qt key combination, or null.
    MenuItem* FindKey(int keyCombination);
    // The key as a Qt key combination, 0 for none.
    int KeyCombination() const;

    // Chosen: true when handled.
    RBEvent<bool()> Action;

private:
    std::string mName;
    std::string mText;
    std::string mKey;
    std::string mTag;
    bool mEnabled = true;
    bool mAutoEnable = true;
    std::vector<std::unique_ptr<MenuItem>> mItems;
};
