// Shows a palette that is hidden and hides one that is shown; its item names what choosing it will do. Disabled
// while the program has no such palette.
#pragma once

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBPalette.h"

class OBHideShowPaletteCommand : public OBCommandImp {
public:
    explicit OBHideShowPaletteCommand(OBPalette::Kind kind) : mKind(kind) {}

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBPalette::Kind mKind;
};
