/*
 * Ties the inspector window's show, key loss and commands to mInspector, doing the inspector's
 * part before the base palette's and passing on commands it does not know.
 */
#include "Macintosh/palettes/OMSPIPaletteImp.h"

#include "Common/scene-navigator/OBActiveScriptPane.h"
#include "Common/scene-navigator/OBSPIWindow.h"

OMSPIPaletteImp::OMSPIPaletteImp(OBSPIWindow& owner) : OMFloatingPaletteImp("SPI", owner), mInspector(owner) {}

void OMSPIPaletteImp::Show()
{
    mInspector.Refresh();
    OMFloatingPaletteImp::Show();
}

void OMSPIPaletteImp::Deactivated()
{
    // A title typed without Return would otherwise be lost to a click in the script.
    if (IsKey())
        mInspector.CommitEdits();
    OMFloatingPaletteImp::Deactivated();
}

OSStatus OMSPIPaletteImp::ObeyCommand(OMCCommandEvent& event)
{
    if (event.GetCommandID() == kCommitTitle) {
        mInspector.CommitTitle();
        return noErr;
    }
    if (event.GetCommandID() == kApplyColor) {
        const OBActiveScriptPane active;
        // With no active script nothing is coloured, yet the command counts as handled and does
        // not reach the base.
        if (active.Get() != nullptr)
            mInspector.ApplyColor(*active.Get());
        return noErr;
    }
    return OMFloatingPaletteImp::ObeyCommand(event);
}
