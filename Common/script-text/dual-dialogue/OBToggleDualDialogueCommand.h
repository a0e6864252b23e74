// Turns the dialogue at the selection start into one dual dialogue object, or such an object back into its
// paragraphs, as one undo step that marks the document modified and the scene list changed.
#pragma once

#include "Core/Common/base/OBCommand.h"

class OBEmbeddedRef;
class OBSPText;
class OBTextInterface;

class OBToggleDualDialogueCommand : public OBCommandImp {
public:
    // A text that is no script's text leaves the command idle.
    explicit OBToggleDualDialogueCommand(OBTextInterface& text);

    bool Execute() override;
    // Enabled wherever the selection is, unless the script is locked.
    bool UpdateStatus(OBCommandUIObject& target) override;

    bool IsAtDualDialogue();
    // True when the text changed.
    bool Toggle();

private:
    OBSPText* mText;
};
