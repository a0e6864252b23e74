/*
 * Ties showing and saving the palette to its scene table, when it has one, and looks its show and
 * hide texts up in the string resources on each call.
 */
#include "Common/scene-navigator/OBNavigatorWindow.h"

#include "Common/scene-navigator/OBActiveScriptPane.h"
#include "Common/scene-navigator/OBSceneDynamic.h"
#include "Common/scene-navigator/OBSceneDynamicTable.h"
#include "Core/Common/strings/OBStringResource.h"

namespace {

constexpr std::int32_t kShowNavigatorString = 143;
constexpr std::int32_t kHideNavigatorString = 41006;

} // namespace

void OBNavigatorWindow::Show()
{
    OBFloatingPalette::Show();
    if (OBSceneDynamic* dynamic = GetSceneDynamic()) {
        // Refreshed first, so that the selection is made among current rows. The temporary pane
        // object below lasts only to the end of its statement, and the pointer it gives may be
        // null.
        dynamic->Refresh();
        dynamic->SelectSceneOfPane(OBActiveScriptPane().Get());
    }
}

void OBNavigatorWindow::SaveVisibility()
{
    OBFloatingPalette::SaveVisibility();
    if (OBSceneDynamic* dynamic = GetSceneDynamic())
        dynamic->GetTable().SaveColumnLayout();
}

std::string OBNavigatorWindow::ShowText() const
{
    return OBStringResource(kShowNavigatorString).GetString();
}

std::string OBNavigatorWindow::HideText() const
{
    return OBStringResource(kHideNavigatorString).GetString();
}
