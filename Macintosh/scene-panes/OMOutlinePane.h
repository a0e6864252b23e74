// The outline of a script window's outline panel: one scene a row in a single column as wide as the pane, every row
// as high as the lines shown need. It prints the outline with the lines it shows.
#pragma once

#include "Common/scene-panes/OBOutlinePane.h"
#include "Macintosh/scene-panes/OMScenePaneBridge.h"
#include "platform/framework/URegistrar.h"

class OMOutlinePane : public OMScenePaneBridge<OBOutlinePane> {
public:
    static constexpr ClassIDT class_ID = FourCC("OLsT");

    // The title, summary and first-action lines start shown.
    explicit OMOutlinePane(LStream& stream);

    // One column, a row for each scene; observes the script.
    void ShowScript(OBScript& script) override;

    // --- The neutral pane's table ---
    // -1 when no row lies at the top of the view.
    std::int32_t GetFirstVisibleScene() override;
    // Keeps the scene at the top of the view there.
    void SetRowHeight(std::int32_t height) override;

    // Print, with the lines shown and the rows' height on screen.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void PrintOutline();

protected:
    void FitToFrame() override;
};
