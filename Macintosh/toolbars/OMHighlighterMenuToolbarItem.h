// The highlighter toolbar item: a click applies the current highlighter colour, holding it opens the menu of pens;
// the menu checks the pen of the current colour and the icon is painted in it.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "carbon-wrappers/OMCToolbarItem.h"

#include <string>

class OMHighlighterMenuToolbarItem : public OMCToolbarItemImp {
public:
    static constexpr UInt32 kIconSide = 32;

    // Gives the menu's pens their images; the first highlighter item of the run makes the menu's first pen the
    // application's colour.
    explicit OMHighlighterMenuToolbarItem(HIToolbarItemRef item);
    ~OMHighlighterMenuToolbarItem() override;
    OMHighlighterMenuToolbarItem(const OMHighlighterMenuToolbarItem&) = delete;
    OMHighlighterMenuToolbarItem& operator=(const OMHighlighterMenuToolbarItem&) = delete;

    bool HandlesCommand(UInt32 command) const override { return command == GetCommandID(); }
    std::string GetName() const override { return "Menu"; }
    // Enabled while the window's document window shows a text; its checks and icon then follow the colour.
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;
    // The pen of the current colour is checked, the last item when no pen has it.
    void UpdateChecks();
    // The current colour with the pen drawn over it, inside the pen's mask.
    void UpdateIcon();
    // Owned by the caller; null when the images are missing.
    CGImageRef CreateIconImage() const;

private:
    MenuRef mMenu = nullptr;
    CGImageRef mImage = nullptr;
    CGImageRef mMask = nullptr;
};
