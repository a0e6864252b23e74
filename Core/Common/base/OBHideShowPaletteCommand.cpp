/*
 * Looks the palette up by kind on each call and keeps no pointer, so Execute and UpdateStatus both
 * act on whatever palette exists at that moment.
 */
#include "Core/Common/base/OBHideShowPaletteCommand.h"

bool OBHideShowPaletteCommand::Execute()
{
    OBPalette* palette = OBPalette::Get(mKind);
    if (palette == nullptr)
        return true;
    palette->SetShown(!palette->IsShown());
    return true;
}

bool OBHideShowPaletteCommand::UpdateStatus(OBCommandUIObject& target)
{
    const OBPalette* palette = OBPalette::Get(mKind);
    target.SetEnabled(palette != nullptr);
    if (palette != nullptr)
        target.SetText(palette->IsShown() ? palette->HideText() : palette->ShowText());
    return true;
}
