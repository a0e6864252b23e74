// Shows or hides one optional line of every outline row, keeping the scene at the top of the view at the top; its
// item names what choosing it would do.
#pragma once

#include "Common/scene-panes/OBOutlinePane.h"
#include "Core/Common/base/OBCommand.h"

class OBHideShowOutlineFieldCommand : public OBCommandImp {
public:
    // The pane may be null (a pane of another kind): the command is then disabled.
    OBHideShowOutlineFieldCommand(OBOutlinePane* pane, OBOutlineField field) : mPane(pane), mField(field) {}

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBOutlinePane* mPane;
    OBOutlineField mField;
};
