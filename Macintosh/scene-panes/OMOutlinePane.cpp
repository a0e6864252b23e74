/*
 * Shows scenes as rows of a one-column table and prints them as they appear. Because there is one
 * column, a row's place equals its scene's index, and scroll positions turn into scenes by
 * dividing by the row height. ShowScript builds the table in order: script, row height, column,
 * width, rows, selection.
 */
#include "Macintosh/scene-panes/OMOutlinePane.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-document/printing/OBOutlinePrinter.h"
#include "Common/script-document/printing/OBScenePrintMgr.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/script-window/OMSPWindow.h"

#include <algorithm>

OMOutlinePane::OMOutlinePane(LStream& stream) : OMScenePaneBridge(stream, nullptr, OBOutlineLines{true, true, true})
{
}

void OMOutlinePane::ShowScript(OBScript& script)
{
    SetScript(&script);
    // AdjustSceneRows below counts the scenes, so the list must be up to date by then.
    script.UpdateSceneListNow();
    UpdateRowHeight();
    RemoveAllCells();
    InsertCols(1, 0, false);
    // Keeps the row height set above and changes only the column's width.
    FitToFrame();
    AdjustSceneRows();
    SelectScenesInRange(gSelectionRangeSpec);
    ObserveScript(&script);
}

std::int32_t OMOutlinePane::GetFirstVisibleScene()
{
    const int height = OMTableView::GetRowHeight();
    if (height <= 0)
        return -1;
    // With rows of 40 and a position of 130 the first visible scene is 3, partly scrolled off.
    const std::int32_t scene = GetScrollPosition() / height;
    return scene < GetSceneCount() ? scene : -1;
}

void OMOutlinePane::SetRowHeight(std::int32_t height)
{
    // Must be read under the old height. Scene 3 lies at 120 with rows of 40 and is scrolled to
    // 180 once they are 60; a partial offset within the row is dropped.
    const std::int32_t top = GetFirstVisibleScene();
    SetCellSize(GetColWidth(), static_cast<UInt16>(std::clamp(height, 1, 0xFFFF)));
    if (top >= 0)
        ScrollImageTo(top * OMTableView::GetRowHeight());
    UpdateEditorFrame();
}

void OMOutlinePane::FitToFrame()
{
    SetCellSize(std::max(1, GetFrame().Width()), OMTableView::GetRowHeight());
    SetScrollPosition(GetScrollPosition());
}

bool OMOutlinePane::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdPrint && !OBOutlinePane::ObeyCommand(command)) {
        PrintOutline();
        return true;
    }
    return OMScenePane::ObeyCommand(command, parameter);
}

void OMOutlinePane::PrintOutline()
{
    OBSPDocument* document = OMSPWindow::DocumentOfView(*this);
    OBScript* script = GetScript();
    if (document == nullptr || script == nullptr)
        return;
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    const OBOutlineLines lines{ShowsSceneTitle(), ShowsSceneSummary(), ShowsFirstAction()};
    // All rows share one height, so the first stands for every scene.
    const std::int32_t rowHeight = GetSceneFrame(0).mDimension.mHeight;
    const std::string name = document->GetName();
    // A print record of its own, so that the outline's choices leave the script's as they were.
    OBScenePrintMgr printing(document->GetPrintSpec().Clone(), *document, [&](const OBPrintContext& job) {
        // The closure holds the script, name, selection and lines by reference, so these locals
        // must last until Print is done with it.
        return std::make_unique<OBOutlinePrinter>(job, name, *script, selected, rowHeight, lines);
    });
    printing.Print(0);
}
