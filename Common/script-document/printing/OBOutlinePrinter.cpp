/*
 * Prints scenes as rows of one height, stacked below the page header. PrepareLayout measures that
 * height on the printer's graphics, and GetScenesPerPage and DrawPageScene then both rely on it,
 * so the measuring has to come first.
 */
#include "Common/script-document/printing/OBOutlinePrinter.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBScript.h"
#include "Common/scene-panes/OBOutlineRow.h"
#include "Core/Common/strings/OBOmbrelString.h"

OBOutlinePrinter::OBOutlinePrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                                   const std::vector<std::int32_t>& selectedScenes, std::int32_t screenRowHeight,
                                   OBOutlineLines lines)
    : OBScenePrinter(job, documentName, script, selectedScenes, OBOmbrelString(21)),
      mRowHeight(screenRowHeight), mLines(lines)
{
}

std::unique_ptr<OBOutlineRow> OBOutlinePrinter::MakeRow(OBGraphics& graphics, std::int32_t scene, std::int32_t top,
                                                       std::int32_t width)
{
    return std::make_unique<OBOutlineRow>(scene, width, &GetScript(), graphics, GetSceneFont(),
                                          OBSceneItemState::None, mLines, top, GetPageRect().Left());
}

void OBOutlinePrinter::PrepareLayout(OBGraphics& graphics)
{
    // The row for scene 0 is made only to be measured, never drawn; its height then stands for
    // each row.
    mRowHeight = MakeRow(graphics, 0, 0, 1)->GetRowHeight();
}

std::int32_t OBOutlinePrinter::GetScenesPerPage(OBGraphics& graphics)
{
    // Only whole rows count: a body of 700 with rows of 90 holds 7. A height of 0 gives 1 instead
    // of a division by zero.
    return mRowHeight > 0 ? (GetBodyRect(graphics).Bottom() - GetBodyRect(graphics).Top()) / mRowHeight : 1;
}

void OBOutlinePrinter::DrawPageScene(OBGraphics& graphics, std::int32_t scene, std::int32_t k)
{
    const OBGenericRect<int> page = GetPageRect();
    const int top = page.Top() + GetHeaderHeight(graphics) + k * mRowHeight;
    MakeRow(graphics, scene, top, page.mDimension.mWidth)->Draw();
}
