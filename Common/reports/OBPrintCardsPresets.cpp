/*
 * Switches the dialog's controls to suit a layout and records that layout, with one helper moving
 * the four custom-layout controls together.
 */
#include "Common/reports/OBPrintCardsPresets.h"

#include "Common/reports/OBPrintCardsDialog.h"

namespace {

void EnableCustomControls(OBPrintCardsDialog& dialog, bool enable)
{
    dialog.EnableAcrossMenu(enable);
    dialog.EnableDownMenu(enable);
    dialog.EnableFirstLayoutOption(enable);
    dialog.EnableSecondLayoutOption(enable);
}

} // namespace

void ApplySingleCardPreset(OBPrintCardsDialog& dialog)
{
    dialog.EnableCardSizeMenu(true);
    EnableCustomControls(dialog, false);
    dialog.SetLayout(OBPrintCardsDialog::kSingleCardLayout);
    dialog.SetOption(0);
}

void ApplyThreeCardPreset(OBPrintCardsDialog& dialog)
{
    dialog.EnableCardSizeMenu(false);
    EnableCustomControls(dialog, false);
    dialog.SetLayout(OBPrintCardsDialog::kThreeCardLayout);
}

void ApplyCustomLayoutPreset(OBPrintCardsDialog& dialog)
{
    dialog.EnableCardSizeMenu(false);
    EnableCustomControls(dialog, true);
    dialog.SetLayout(OBPrintCardsDialog::kCustomLayout);
}

void ApplyInitialPrintCardsPreset(OBPrintCardsDialog& dialog)
{
    ApplySingleCardPreset(dialog);
    // Both menus are set although layout 0 has just disabled them, so a first switch to the custom
    // layout finds 3 across and 5 down, 15 cards a page.
    dialog.SetAcross("3");
    dialog.SetDown("5");
}
