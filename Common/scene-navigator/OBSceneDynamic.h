// Keeps the scene navigator's table in step with the active document, its active pane and that pane's selection.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <memory>

class OBSceneDynamicTable;
class OBScriptPaneInterface;

class OBSceneDynamic : public OBObserver {
public:
    explicit OBSceneDynamic(std::shared_ptr<OBSceneDynamicTable> table);
    ~OBSceneDynamic() override;
    OBSceneDynamic(const OBSceneDynamic&) = delete;
    OBSceneDynamic& operator=(const OBSceneDynamic&) = delete;

    OBSceneDynamicTable& GetTable() const { return *mTable; }
    // When the palette is shown: the scene list brought up to date, the rows rebuilt and the pane's scene selected.
    void Refresh();
    void RebuildAndSelect();
    void SelectSceneOfActivePane();
    // Only a shown table over the pane's own script follows the pane.
    void SelectSceneOfPane(OBScriptPaneInterface* pane);

    void Notify(const OBNotification& notification) override;

private:
    // A notice from the active pane itself moves the selection only.
    void FollowPane(const OBNotification& notification);

    std::shared_ptr<OBSceneDynamicTable> mTable;
};
