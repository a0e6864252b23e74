// Bevel buttons of the framework, as format bars and status lines use them: flat buttons that take no keyboard
// focus. One with a "menu" (a menu number of the layouts) pops that menu up under itself when clicked; its value is
// the current menu item, from 1, 0 for none, and every item the user chooses, the current one too, becomes current
// and is broadcast with the button's value message. One without a menu broadcasts each click; a "toggle" button's
// value turns between 0 and 1 first. An "icon" names the image "icons/<number>.xpm" of the application's resources,
// shown in place of the title when present.
#pragma once

#include "platform/framework/LCommander.h"
#include "platform/framework/LControls.h"
#include "platform/toolbox/Menus.h"

using ResIDT = SInt16;

class LBevelButton : public LControlPane {
public:
    // A "menu" that no layout describes gives an empty menu of that number, for the owner to fill.
    explicit LBevelButton(LStream& stream);
    ~LBevelButton() override;

    // The button's own menu; null for a button without one.
    MenuRef GetMacMenuHandle() const { return mMenu; }
    SInt32 GetCurrentMenuItem() const { return GetValue(); }
    // Checks that item alone, without a broadcast; 0 checks none.
    void SetCurrentMenuItem(SInt32 item);
    // As the user clicks the button: the menu pops up, or a button without one broadcasts.
    void Click();
    // 0 when the button shows no icon.
    ResIDT GetIconID() const { return mIconID; }
    void SetIconID(ResIDT iconID);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;
    void DescriptorChanged() override;
    // The user clicked a button without a menu.
    virtual void HotSpotResult() { BroadcastValueMessage(); }

private:
    void PopUpMenu();
    void ShowIcon();

    MenuRef mMenu = nullptr;
    bool mToggles = false;
    ResIDT mIconID = 0;
};

// A bevel button ('cbbt') that also sends its "command" to the target commander when clicked.
class LCmdBevelButton : public LBevelButton {
public:
    explicit LCmdBevelButton(LStream& stream);

    CommandT GetCommand() const { return mCommand; }

protected:
    // Nothing is sent for command 0 or with no target.
    void HotSpotResult() override;

private:
    CommandT mCommand;
};
