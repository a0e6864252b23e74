/*
 * Flips one of three optional outline lines in the pane and then puts the scene that was at the
 * top back there. An unknown field or a missing pane changes nothing and leaves the menu item
 * disabled.
 */
#include "Common/scene-panes/OBHideShowOutlineFieldCommand.h"

bool OBHideShowOutlineFieldCommand::Execute()
{
    if (mPane == nullptr)
        return false;
    // Read before the switch, because showing or hiding a line can change which scene is at the
    // top.
    const std::int32_t top = mPane->GetFirstVisibleScene();
    switch (mField) {
    case OBOutlineField::Title:
        mPane->SetShowTitle(!mPane->ShowsSceneTitle());
        break;
    case OBOutlineField::Summary:
        mPane->SetShowSummary(!mPane->ShowsSceneSummary());
        break;
    case OBOutlineField::FirstAction:
        mPane->SetShowFirstAction(!mPane->ShowsFirstAction());
        break;
    default:
        return false;
    }
    if (top >= 0)
        mPane->ScrollSceneToTopKeepingField(top);
    return true;
}

bool OBHideShowOutlineFieldCommand::UpdateStatus(OBCommandUIObject& target)
{
    const bool known = mField == OBOutlineField::Title || mField == OBOutlineField::Summary ||
                       mField == OBOutlineField::FirstAction;
    if (mPane == nullptr || !known) {
        target.SetEnabled(false);
        return false;
    }
    target.SetEnabled(true);
    target.SetText(mPane->GetFieldMenuText(mField));
    return true;
}
