// The format commands of a text pane: the numbered style, alignment, spacing, case and font commands and the items
// of the font, size, space-before, colour, highlight and zoom menus, each change one undo step on the pane's text.
// The pane asks it after its own handling; what it declines goes up the commander chain.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "platform/framework/LCommander.h"
#include "platform/toolbox/Menus.h"

#include <string>

class OBCommandUIObject;
class OBTxeCmdHandler;
class OBTxeText;
class OMTxeTextPP;

class OMTextPaneCommandHandler {
public:
    explicit OMTextPaneCommandHandler(OMTxeTextPP& pane);
    virtual ~OMTextPaneCommandHandler() = default;
    OMTextPaneCommandHandler(const OMTextPaneCommandHandler&) = delete;
    OMTextPaneCommandHandler& operator=(const OMTextPaneCommandHandler&) = delete;

    // False, leaving the outputs alone, for a command it does not answer or while the pane shows no text.
    virtual bool FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name);
    // False for a command it does not carry out or while the pane shows no text.
    virtual bool ObeyCommand(CommandT command, void* parameter);
    // Null while none is plugged.
    OBTxeText* Text() const;

    // The last colour chosen for the custom highlight, which the highlight command applies; black at first.
    const OBColor& CustomHighlightColor() const { return mCustomHighlightColor; }

private:
    // Items of the menus whose items carry no command numbers; false for another menu.
    bool MenuItemStatus(OBTxeCmdHandler& handler, MenuID menuID, MenuItemIndex item, OBCommandUIObject& target) const;
    void SizeItemStatus(OBTxeCmdHandler& handler, MenuRef menu, MenuItemIndex item, OBCommandUIObject& target) const;
    void ColorItemStatus(OBTxeCmdHandler& handler, MenuRef menu, MenuItemIndex item, OBCommandUIObject& target) const;
    // Status the pane's commands share whether or not the text is locked.
    static bool SelectionCommandStatus(OBTxeCmdHandler& handler, CommandT command, OBCommandUIObject& target);
    // A locked text disables its format commands.
    static bool LockedTextStatus(OBTxeCmdHandler& handler, CommandT command, OBCommandUIObject& target);
    static bool FormatCommandStatus(OBTxeCmdHandler& handler, CommandT command, OBCommandUIObject& target);

    bool ObeyMenuItem(OBTxeText& text, MenuID menuID, MenuItemIndex item);
    bool ObeyFormatCommand(OBTxeCmdHandler& handler, CommandT command);
    void ApplyHighlightColor(const OBColor& color);
    void ChooseHighlightColor();
    // The item's menu in the bar of the pane's window; null when it has none.
    MenuRef MenuOfItem(MenuID menuID) const;

    OMTxeTextPP& mPane;
    OBColor mCustomHighlightColor = OBColor::Black();
};
