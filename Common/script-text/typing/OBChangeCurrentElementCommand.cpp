/*
 * Looks the element up when the command runs, then applies it to the selection and lets the
 * smart-type manager follow up.
 */
#include "Common/script-text/typing/OBChangeCurrentElementCommand.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"

#include <stdexcept>

namespace {

constexpr std::int32_t kElementChangeGroup = 1008;

} // namespace

bool OBChangeCurrentElementCommand::Execute()
{
    OBSPText& text = *mScript.GetText();
    if (text.IsLocked())
        return true;
    const OBElement* found = mScript.GetElements().At(mElementIndex);
    if (found == nullptr)
        throw std::out_of_range("The script has no element at this index");
    // A copy, so the edit does not depend on the list entry staying in place.
    const OBElement element = *found;
    // Opened after the lookup, so a bad index leaves no group behind; it stays open through the
    // smart-type call.
    const StUndoGroup group(text, kElementChangeGroup);
    text.SetElement(element, gSelectionRangeSpec, false);
    OBSmartTypeMgr::Get().AfterElementChange(text);
    return true;
}

bool OBChangeCurrentElementCommand::UpdateStatus(OBCommandUIObject& target)
{
    if (!mScript.GetText()->IsLocked())
        return false;
    target.SetEnabled(false);
    return true;
}
