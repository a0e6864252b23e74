// Context menus that choose in place of the user: the item carrying a command, or the enabled item of a text, and
// that keep the items they offered.
#pragma once

#include "Core/Common/base/OBContextMenu.h"
#include "Core/Macintosh/base/OMContextMenu.h"

#include <memory>
#include <string>
#include <vector>

// What to choose and what was offered. A command of 0 and an empty text each mean no choice of
// that kind.
struct MenuChoice {
    int command = 0;
    std::string text;
    std::vector<OBContextMenuItem> offered;
};

class ChoosingMenu : public OBContextMenuImp {
public:
    explicit ChoosingMenu(MenuChoice& choice) : mChoice(choice) {}
    int PopUpNibMenu(int, const OBGenericPoint<int>&) override { return 0; }
    int PopUpCommands(const std::vector<int>&, const OBGenericPoint<int>&) override { return 0; }
    OBContextMenuItem PopUpItemsInNibMenu(int, const OBGenericPoint<int>& where,
                                          const std::vector<OBContextMenuItem>& items) override
    {
        return PopUpItems(where, items);
    }
    OBContextMenuItem PopUpItems(const OBGenericPoint<int>&, const std::vector<OBContextMenuItem>& items) override
    {
        // The items are copied before the search, so a test can examine them even when nothing
        // matches.
        mChoice.offered = items;
        for (const OBContextMenuItem& item : items) {
            // A text matches an enabled item only, while a command matches whether or not the item
            // is enabled. If both are set, the first item to fit either wins.
            const bool byText = !mChoice.text.empty() && item.text == mChoice.text && item.enabled;
            if (byText || (mChoice.command != 0 && item.command == mChoice.command))
                return item;
        }
        // An item without text or command is the answer when nothing was chosen.
        return {"", 0, false, false};
    }

private:
    MenuChoice& mChoice;
};

class ChoosingMenuFactory : public OBContextMenuFactory {
public:
    // Menus refer to the factory's choice, so what they record outlives them, and the factory must
    // outlive the menus.
    std::unique_ptr<OBContextMenuImp> CreateContextMenu(int) override { return std::make_unique<ChoosingMenu>(choice); }
    MenuChoice choice;
};

// Chooses in place of the platform's menus for the guard's lifetime.
class StChoosingMenus {
public:
    StChoosingMenus()
    {
        // The existing factory goes first and the new one then takes its place; the destructor
        // does the same in reverse with the platform's own.
        delete OBContextMenuFactory::Instance();
        mMenus = new ChoosingMenuFactory;
    }
    ~StChoosingMenus()
    {
        delete mMenus;
        new OMContextMenuFactory;
    }
    StChoosingMenus(const StChoosingMenus&) = delete;
    StChoosingMenus& operator=(const StChoosingMenus&) = delete;

    void Choose(int command) { mMenus->choice.command = command; }
    void ChooseText(const std::string& text) { mMenus->choice.text = text; }
    // The list belongs to the factory: the next menu replaces it, and the guard's end destroys it.
    const std::vector<OBContextMenuItem>& Offered() const { return mMenus->choice.offered; }

private:
    ChoosingMenuFactory* mMenus;
};
