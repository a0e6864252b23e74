// The bookmarks list toolbar item: its menu lists the script's bookmarks in order, rebuilt at every update while the
// script window shows a text; each item goes to its bookmark.
#pragma once

#include "carbon-wrappers/OMCToolbarItem.h"

#include <string>

class OBTextDisplay;

class OMBookmarksMenuToolbarItem : public OMCToolbarItemImp {
public:
    using OMCToolbarItemImp::OMCToolbarItemImp;

    bool HandlesCommand(UInt32 command) const override { return command == GetCommandID(); }
    std::string GetName() const override { return "Menu"; }
    // Disabled, its menu left as it was, while the window is no script window showing a text.
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;
    void RebuildMenu(OBTextDisplay& display);
};
