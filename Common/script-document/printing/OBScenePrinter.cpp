/*
 * Splits a list of scenes into pages and draws each page as an optional frame, a header and then
 * its scenes. The list is either the whole script or the sorted selection, and SceneCount speaks
 * for both. GetPageCount and PrintPage both go through ScenesPerPage, so they agree on where pages
 * break. Subclasses supply the layout, the number per page and the drawing of one scene, and may
 * replace the body rectangle.
 */
#include "Common/script-document/printing/OBScenePrinter.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/graphics/OBGraphicsValues.h"
#include "Core/Common/strings/OBOmbrelString.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::int32_t kSheetMargin = 36;
// 0.14 inch.
constexpr std::int32_t kHeaderFontSize = 10;
constexpr std::int32_t kScriptFontSize = 12;
const OBColor kBodyFrameGrey(32896, 32896, 32896);

OBFontSpec HeaderFont()
{
    return OBFontSpec("Courier Ombrel", kHeaderFontSize, 0, OBColor(0, 0, 0), OBColor(65535, 65535, 65535), 0, 0);
}

} // namespace

OBScenePrinter::OBScenePrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                               const std::vector<std::int32_t>& selectedScenes, const std::string& jobKind)
    : OBPrintObject(job, documentName, 0), mScript(script), mSelectedScenes(selectedScenes.begin(), selectedScenes.end()),
      mJobKind(jobKind)
{
}

bool OBScenePrinter::Run()
{
    // The count is tested first, so no job starts for an empty list.
    return SceneCount() > 0 && PrintDocument();
}

std::int32_t OBScenePrinter::SceneCount() const
{
    return mSelectionOnly ? static_cast<std::int32_t>(mSelectedScenes.size()) : mScript.GetSceneCount();
}

std::int32_t OBScenePrinter::ScenesPerPage(OBGraphics& graphics)
{
    // The layout comes first because a subclass may measure there what its GetScenesPerPage
    // divides by, as the outline's row height is.
    PrepareLayout(graphics);
    return std::max(GetScenesPerPage(graphics), 1);
}

int OBScenePrinter::GetPageCount()
{
    OBGraphics graphics = GetContext().GetGraphics();
    const std::int32_t perPage = ScenesPerPage(graphics);
    // Rounds up so that a part-filled page counts: 7 scenes at 3 to a page give (7 + 2) / 3 = 3
    // pages.
    return (SceneCount() + perPage - 1) / perPage;
}

bool OBScenePrinter::PrintPage(int page)
{
    OBGraphics graphics = GetContext().GetGraphics();
    const std::int32_t perPage = ScenesPerPage(graphics);
    // The frame is drawn before the scenes, so that they lie over it.
    if (DrawsBodyFrame())
        graphics.DrawRect(GetBodyRect(graphics), OBPen(kBodyFrameGrey, 0), OBBrush(kBodyFrameGrey, 0));
    DrawHeader(graphics, page);
    const std::int32_t first = page * perPage;
    const std::int32_t end = std::min(first + perPage, SceneCount());
    auto selected = mSelectedScenes.begin();
    if (mSelectionOnly)
        std::advance(selected, std::min<std::size_t>(static_cast<std::size_t>(first), mSelectedScenes.size()));
    // For the whole script the position is the scene itself; for a selection it only counts. With
    // scenes 2, 5 and 9 selected at 2 to a page, page 1 starts at position 2 and draws scene 9 at
    // k = 0.
    for (std::int32_t position = first; position < end; ++position)
        DrawPageScene(graphics, mSelectionOnly ? *selected++ : position, position - first);
    return page + 1 >= GetPageCount();
}

OBGenericRect<int> OBScenePrinter::GetPageRect()
{
    // The margin is taken from the paper's edge and not from the printable area, so the two do not
    // add up: on paper starting at 0, a printable left of 18 gives 36, and one of 50 gives 50.
    OBGenericRect<int> page = GetContext().GetPaperRect();
    page.SetLeft(page.Left() + kSheetMargin);
    page.SetTop(page.Top() + kSheetMargin);
    const OBGenericRect<int> printable = GetContext().GetPageRect();
    const int left = std::clamp(page.Left(), printable.Left(), printable.Right());
    const int top = std::clamp(page.Top(), printable.Top(), printable.Bottom());
    // Right and bottom are held to at least left and top, so the size cannot turn negative.
    const int right = std::clamp(page.Right(), left, printable.Right());
    const int bottom = std::clamp(page.Bottom(), top, printable.Bottom());
    return {left, top, right, bottom};
}

std::int32_t OBScenePrinter::GetHeaderHeight(OBGraphics& graphics)
{
    return graphics.GetFontMetrics(HeaderFont()).GetHeight();
}

OBGenericRect<int> OBScenePrinter::GetBodyRect(OBGraphics& graphics)
{
    OBGenericRect<int> body = GetPageRect();
    // A header taller than the page leaves an empty body, not one turned upside down.
    body.SetTop(std::min(body.Top() + GetHeaderHeight(graphics), body.Bottom()));
    return body;
}

void OBScenePrinter::DrawHeader(OBGraphics& graphics, int page)
{
    const OBGenericRect<int> pageRect = GetPageRect();
    // The name gets the left half and the page label the right, so neither box overlaps the other.
    const int middle = (pageRect.Left() + pageRect.Right()) / 2;
    const int top = pageRect.Top();
    const int bottom = top + GetHeaderHeight(graphics);
    const OBFontSpec font = HeaderFont();
    graphics.DrawTextInRect(GetName(), {pageRect.Left(), top, middle, bottom}, OBJustification::Left, font);
    graphics.DrawTextInRect(OBOmbrelString(19) + std::to_string(page + 1),
                            {middle, top, pageRect.Right(), bottom}, OBJustification::Right, font);
}

OBFontSpec OBScenePrinter::GetSceneFont()
{
    // A script without a scene heading element falls back to a plain 12-point font.
    const OBElement* heading = mScript.GetElements().FindByType(OBElement::kSceneHeading);
    return heading != nullptr ? heading->GetFontSpec()
                              : OBFontSpec("Courier Ombrel", kScriptFontSize, 0, OBColor(0, 0, 0),
                                           OBColor(65535, 65535, 65535), 0, 0);
}
