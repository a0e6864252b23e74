/*
 * Switches the place at the selection start between dual dialogue and plain paragraphs. Execute
 * runs Toggle inside one undo group and posts the modified notice only when the text changed. The
 * text is null when the constructor's cast fails; only Execute and UpdateStatus check for that, so
 * the other methods need a script's text.
 */
#include "Common/script-text/dual-dialogue/OBToggleDualDialogueCommand.h"

#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"

namespace {

constexpr std::int32_t kToggleGroup = 1006;

} // namespace

OBToggleDualDialogueCommand::OBToggleDualDialogueCommand(OBTextInterface& text)
    : mText(dynamic_cast<OBSPText*>(&text))
{
}

bool OBToggleDualDialogueCommand::IsAtDualDialogue()
{
    const std::int32_t start = mText->RangeOf(gSelectionRangeSpec).mStart;
    return mText->EmbeddedRefAt(start).Type() == OBEmbeddedDualDialogue::kType;
}

bool OBToggleDualDialogueCommand::Toggle()
{
    const std::int32_t start = mText->RangeOf(gSelectionRangeSpec).mStart;
    if (IsAtDualDialogue())
        mText->ExpandDualDialogue(start);
    else if (!mText->InsertDualDialogue(start))
        return false;
    // A refused insertion has returned by now, so the scene list is told only of real changes.
    mText->Script().SceneListChanged();
    return true;
}

bool OBToggleDualDialogueCommand::Execute()
{
    if (mText == nullptr || mText->IsLocked())
        return true;
    const StUndoGroup group(*mText, kToggleGroup);
    // A refused toggle has already said why, and leaves the document as it was.
    if (Toggle())
        OBNotificationCenter::Instance().Post(kDocModified, static_cast<const OBTextInterface*>(mText));
    // Also true for a refused toggle, so the result does not tell whether anything changed.
    return true;
}

bool OBToggleDualDialogueCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(mText != nullptr && !mText->IsLocked());
    return true;
}
