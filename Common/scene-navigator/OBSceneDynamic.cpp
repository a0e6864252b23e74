/*
 * Turns notices about documents, panes and scripts into work on the scene navigator's table. Six
 * names cause the rows to be rebuilt and the active pane's scene selected again; a moved selection
 * or an activated pane only moves the table's selection, and a new sort only puts it back on the
 * right row. The selection is set through SelectSceneOfPane alone, which does nothing unless the
 * table is showing that pane's script.
 */
#include "Common/scene-navigator/OBSceneDynamic.h"

#include "Common/scene-navigator/OBActiveScriptPane.h"
#include "Common/scene-navigator/OBSceneDynamicTable.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "Common/script-text/OBScript.h"
#include "TxeText/Common/editing/OBDisplayPane.h"

#include <array>

namespace {

// The names that rebuild the rows; the pane's own notices and the table's sort are told apart in Notify.
const std::array<std::string, 6> kRebuildingNames{"Active Document Changed", "document window activated",
                                                  kScriptChanged, kSceneNumbersChanged, "switch panel type",
                                                  kScenePropertiesChanged};

} // namespace

OBSceneDynamic::OBSceneDynamic(std::shared_ptr<OBSceneDynamicTable> table) : mTable(std::move(table))
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    for (const std::string& name : kRebuildingNames)
        center.AddObserver(this, name, nullptr);
    center.AddObserver(this, kSelectedSceneChanged, nullptr);
    center.AddObserver(this, kPaneActivated, nullptr);
    // Only this table's sort counts here. The cast to OBSubject matches the one Resort makes for
    // the sender.
    center.AddObserver(this, kTableSortChanged, static_cast<OBSubject*>(mTable.get()));
}

OBSceneDynamic::~OBSceneDynamic()
{
    OBNotificationCenter::Instance().RemoveObserver(this, std::string());
}

void OBSceneDynamic::Refresh()
{
    mTable->UpdateSceneList();
    RebuildAndSelect();
}

void OBSceneDynamic::RebuildAndSelect()
{
    // Rows come first, since SelectScene searches the rows and the script that Rebuild has just
    // set.
    mTable->Rebuild();
    SelectSceneOfActivePane();
}

void OBSceneDynamic::SelectSceneOfActivePane()
{
    const OBActiveScriptPane active;
    SelectSceneOfPane(active.Get());
}

void OBSceneDynamic::SelectSceneOfPane(OBScriptPaneInterface* pane)
{
    // Until the next rebuild the table may hold another script than the pane's, and the pane's
    // scene would then be looked up in the wrong rows.
    if (pane == nullptr || pane->GetScript() == nullptr || !mTable->ShowsScript(pane->GetScript()) ||
        !mTable->IsShowing())
        return;
    mTable->SelectScene(pane->GetCurrentSceneRef());
}

void OBSceneDynamic::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kSelectedSceneChanged || name == kPaneActivated)
        FollowPane(notification);
    else if (name == kTableSortChanged)
        SelectSceneOfActivePane();
    else
        RebuildAndSelect();
}

void OBSceneDynamic::FollowPane(const OBNotification& notification)
{
    const OBActiveScriptPane active;
    // These two notices are registered without a sender, so those of a pane other than the active
    // one are turned away here.
    if (active.GetDisplayPane() == nullptr ||
        notification.GetSender() != static_cast<const OBSubject*>(active.GetDisplayPane()))
        return;
    SelectSceneOfPane(active.Get());
}
