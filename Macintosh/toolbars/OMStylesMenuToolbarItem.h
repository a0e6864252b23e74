// The styles toolbar item: its menu checks the text styles in force at the selection, and its icon spells them.
#pragma once

#include "carbon-wrappers/OMCToolbarItem.h"

#include <string>

class OMStylesMenuToolbarItem : public OMCToolbarItemImp {
public:
    using OMCToolbarItemImp::OMCToolbarItemImp;

    bool HandlesCommand(UInt32 command) const override;
    std::string GetName() const override { return "Menu"; }
    // Enabled with its command; while enabled, its checks and icon follow the styles.
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;
    // "style", a letter for each style (bold, italic, underline, strikethrough, upper or lower case), ".png".
    static std::string IconName(OMCCommandStateUpdater& source);

private:
    void UpdateIcon(OMCCommandStateUpdater& source);
};
