// Status targets of command objects over the two places a status query comes from: the
// framework's out-parameters, and a toolbox menu item asked through the command chain.
// Both live only for one status query, since they point into the caller's answers.
#pragma once

#include "Core/Common/base/OBCommand.h"
#include "platform/toolbox/Menus.h"

#include <string>

class OMCommandUIObject : public OBCommandUIObjectImp {
public:
    OMCommandUIObject(std::int32_t command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name);

    // Without accelerator marks, cut to 255 bytes as the framework's names are.
    void SetText(const std::string& text) override;
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool checked) override;
    std::int32_t GetCommand() const override { return mCommand; }

private:
    bool& mEnabled;
    bool& mUsesMark;
    UInt16& mMark;
    std::string& mName;
    std::int32_t mCommand;
};

class OMCarbonCommandUIObject : public OBCommandUIObjectImp {
public:
    // A null menu: the query comes from no menu item, and only the enabled flag is answered.
    OMCarbonCommandUIObject(UInt32& enabled, MenuRef menu, MenuItemIndex index);

    void SetText(const std::string& text) override;
    // The command chain writes the flag into the event and the item afterwards.
    void SetEnabled(bool enabled) override { mEnabled = enabled ? 1 : 0; }
    void SetChecked(bool checked) override;
    // -1 without a menu.
    std::int32_t GetCommand() const override;
    // "" without a menu.
    std::string GetText() const;
    bool IsEnabled() const { return mEnabled != 0; }

private:
    UInt32& mEnabled;
    MenuRef mMenu;
    MenuItemIndex mIndex;
};
