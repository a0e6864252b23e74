/*
 * Lays scenes out as cards in one of three ways: a custom grid, three down a page, or one filling
 * the page. ReadCardOptions must run before printing, because it sets the columns, rows and
 * offsets that the other methods use. The base class draws the page and calls DrawPageScene for
 * each scene, which asks CardRect for its place inside GetBodyRect. PrepareCardPaper works apart
 * from any printer, on the print settings alone.
 */
#include "Common/script-document/printing/OBIndexCardPrinter.h"

#include "Common/reports/OBPrintCardsDialog.h"
#include "Common/scene-panes/OBIndexCard.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "Core/Common/strings/OBOmbrelString.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kCardJobName = 20;
// Three-up cards stand 1.75 inches from the sides and an inch from the top and bottom.
constexpr int kThreeUpSideMargin = 126;
constexpr int kThreeUpTopMargin = 72;

// Rounds to the nearest point at 72 to the inch, so that 0.3 inch, 21.6 points, becomes 22 and not
// 21.
int NearestPoints(double inches)
{
    return static_cast<int>(std::lround(inches * 72));
}

} // namespace

OBIndexCardPrinter::OBIndexCardPrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                                       const std::vector<std::int32_t>& selectedScenes, bool alternateMode)
    : OBScenePrinter(job, documentName, script, selectedScenes, OBOmbrelString(kCardJobName)),
      mAlternateMode(alternateMode)
{
}

void OBIndexCardPrinter::ReadCardOptions(const OBPrintCardsDialog& dialog)
{
    mMarkCards = dialog.IsFirstOptionOn();
    mFrameBody = dialog.IsFrameOn();
    SetSelectionOnly(dialog.IsSelectedOnly());
    mColumns = 1;
    mRows = 3;
    mLayout = dialog.GetLayout();
    mOffsetX = dialog.GetOffsetX();
    mOffsetY = dialog.GetOffsetY();
    if (mLayout == OBPrintCardsDialog::kCustomLayout) {
        // A page divided by nothing would print no card at all.
        mColumns = std::max(1, dialog.GetColumns());
        mRows = std::max(1, dialog.GetRows());
    } else if (mLayout != OBPrintCardsDialog::kThreeCardLayout) {
        // Any layout but the custom and three-card ones puts a single card over the whole body.
        mColumns = mRows = 1;
    }
}

void OBIndexCardPrinter::PrepareCardPaper(OBPrintSpec& spec, const OBPrintCardsDialog& dialog)
{
    if (dialog.GetLayout() != OBPrintCardsDialog::kSingleCardLayout)
        return;
    spec.SetLandscape();
    spec.SetPaperSize(dialog.IsLargeCard() ? OBGenericDimension<double>(4, 6) : OBGenericDimension<double>(3, 5));
}

OBGenericRect<int> OBIndexCardPrinter::GetBodyRect(OBGraphics& graphics)
{
    if (mLayout == OBPrintCardsDialog::kCustomLayout)
        return OBScenePrinter::GetBodyRect(graphics);
    OBGenericRect<int> body = GetContext().GetPageRect();
    if (mLayout != OBPrintCardsDialog::kThreeCardLayout)
        return body;
    // Only the three-card layout uses the dialog's offsets; they shift the body before the margins
    // come off it.
    body.OffsetBy({NearestPoints(mOffsetX), NearestPoints(mOffsetY)});
    body.SetLeft(body.Left() + kThreeUpSideMargin);
    body.SetTop(body.Top() + kThreeUpTopMargin);
    body.mDimension.mWidth -= kThreeUpSideMargin;
    body.mDimension.mHeight -= kThreeUpTopMargin;
    return body;
}

OBGenericRect<int> OBIndexCardPrinter::CardRect(OBGraphics& graphics, std::int32_t k)
{
    const OBGenericRect<int> area = GetBodyRect(graphics);
    const int width = area.mDimension.mWidth / mColumns;
    const int height = area.mDimension.mHeight / mRows;
    // Places run along a row before going down: with 2 columns, k = 3 gives row 1 and column 1.
    // The whole-number division of width and height leaves any odd points unused at the right and
    // bottom.
    const int row = k / mColumns;
    const int column = k - row * mColumns;
    const int left = area.Left() + column * width;
    const int top = area.Top() + row * height;
    return {left, top, left + width, top + height};
}

void OBIndexCardPrinter::DrawPageScene(OBGraphics& graphics, std::int32_t scene, std::int32_t k)
{
    const OBSceneItemState state =
        mMarkCards ? OBSceneItemState::Target | OBSceneItemState::Marked : OBSceneItemState::Target;
    OBIndexCard card(scene, CardRect(graphics, k), &GetScript(), graphics, GetSceneFont(), state,
                     mAlternateMode ? OBCardBody::SceneText : OBCardBody::Summary);
    card.Draw();
}
