/*
 * Puts the script's scenes on screen as a grid of cards and decides which part of a card can be
 * edited in place. The display mode drives nearly everything: ShowsSceneSummary derives from it
 * and settles a card's body, the areas CreateArea offers and the order in which editing steps from
 * field to field. CreateArea answers a point on a card, while the two Edit methods move between
 * fields without a point. The number of cards across lives in the script's data, so it belongs to
 * the document and not to the pane.
 */
#include "Common/scene-panes/OBIndexCardPane.h"

#include "Common/scene-panes/OBIndexCard.h"
#include "Common/scene-panes/OBIndexCardPaneCommandFactory.h"
#include "Common/scene-panes/OBSceneHeadingEditableArea.h"
#include "Common/scene-panes/OBSummaryEditableArea.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommandNumbers.h"

namespace {

constexpr std::int32_t kDefaultCardsAcross = 2;
// Where the heading's editor lies against the heading's text.
constexpr std::int32_t kHeadingEditorRight = 5;
// With the two values beside it, this shifts the editor by 5 across and 4 down and makes it 12
// narrower, so its right edge ends 7 inside the frame's.
constexpr std::int32_t kHeadingEditorDown = 4;
constexpr std::int32_t kHeadingEditorNarrower = 12;

// Left and top edges count as inside, right and bottom do not, so a point on the border of two
// touching frames belongs to one of them only. A frame from 0 to 10 holds 0 and 9 but not 10.
bool FrameHolds(const OBGenericRect<int>& frame, const OBGenericPoint<int>& point)
{
    return frame.Left() <= point.mX && point.mX < frame.Right() && frame.Top() <= point.mY &&
           point.mY < frame.Bottom();
}

} // namespace

OBIndexCardPane::OBIndexCardPane(std::int32_t displayMode, OBScript* script) : OBScenePane(displayMode, script)
{
    SetCommandFactory(std::make_shared<OBIndexCardPaneCommandFactory>());
}

void OBIndexCardPane::SetDisplayMode(int mode)
{
    // This has to come before the base class changes the mode, since script cards have no summary
    // field for the editor to belong to. An open heading edit is not ended here, as both modes
    // have a heading.
    if (GetAreaKind() == OBSceneField::Summary)
        EndEditing();
    OBScenePane::SetDisplayMode(mode);
}

void OBIndexCardPane::GetContextMenuItems(std::vector<OBContextMenuItem>& items)
{
    const bool scriptCards = GetDisplayMode() == kScriptCards;
    items.clear();
    items.emplace_back("Summary Cards", kCmdSummaryCards, true, !scriptCards);
    items.emplace_back("Script Cards", kCmdScriptCards, true, scriptCards);
    items.emplace_back("", 0, true, false);
    items.emplace_back("Insert New Scene  ", kCmdInsertNewScene, true, false);
    items.emplace_back("", 0, true, false);
    // Script cards show no summary, so the item is available on summary cards only.
    items.emplace_back("Send to Script  ", kCmdSendSummaryToScript, !scriptCards, false);
    items.emplace_back("", 0, true, false);
    BuildSceneColorItems(items);
}

std::shared_ptr<OBSceneItemImp> OBIndexCardPane::GetSceneItem(std::int32_t scene)
{
    // Placed at the scene's frame in the pane and given graphics of its own, unlike the item
    // CreateSceneItem makes, which starts at 0, 0 in the cell and draws with the caller's
    // graphics.
    return std::make_shared<OBIndexCard>(scene, GetSceneFrame(scene), GetScript(), NewGraphics(), GetFontSpec(),
                                         ItemState(scene),
                                         ShowsSceneSummary() ? OBCardBody::Summary : OBCardBody::SceneText);
}

std::unique_ptr<OBSceneItemImp> OBIndexCardPane::CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                                 const OBGenericDimension<int>& cell)
{
    return std::make_unique<OBIndexCard>(scene, OBGenericRect<int>{0, 0, cell.mWidth, cell.mHeight}, GetScript(),
                                         graphics, GetFontSpec(), ItemState(scene),
                                         ShowsSceneSummary() ? OBCardBody::Summary : OBCardBody::SceneText);
}

// The index is tested first because the frame and scene lookups below rely on it. Without a script
// text there is no lock to ask about, and the tests go on.
std::unique_ptr<OBScenePaneArea> OBIndexCardPane::CreateArea(std::int32_t scene, const OBGenericPoint<int>& point)
{
    const OBSPText* text = GetSPText();
    // A locked script's cards change nothing, so nothing on them is edited.
    if (scene < 0 || scene >= GetSceneCount() || (text != nullptr && text->IsLocked()))
        return std::make_unique<OBInactiveEditableArea>();
    if (ShowsSceneSummary() && FrameHolds(GetSummaryFrame(scene), point))
        return std::make_unique<OBSummaryEditableArea>(*this, scene, point);
    if (FrameHolds(GetHeadingFrame(scene), point) && !GetSceneRef(scene).IsOmitted())
        return std::make_unique<OBSceneHeadingEditableArea>(*this, scene, point);
    return std::make_unique<OBInactiveEditableArea>();
}

bool OBIndexCardPane::IsAtLastField()
{
    // The last field depends on the mode: the last card's summary on summary cards, its heading on
    // script cards.
    return IsCurrentSceneLast() &&
           GetAreaKind() == (ShowsSceneSummary() ? OBSceneField::Summary : OBSceneField::Heading);
}

// Leaving a heading on a summary card stays on that card; every other case moves to scene + 1.
// That index is not tested here, so the caller must first rule out the last field with
// IsAtLastField.
void OBIndexCardPane::EditNextField(OBSceneField field, std::int32_t scene)
{
    if (field == OBSceneField::Heading && ShowsSceneSummary()) {
        BeginSummaryEdit(scene, {0, 0});
        return;
    }
    SelectOnlyScene(scene + 1);
    RevealScene(scene + 1);
    BeginHeadingEdit(scene + 1, {0, 0});
}

void OBIndexCardPane::EditPreviousField(OBSceneField field, std::int32_t scene)
{
    if (field != OBSceneField::Heading) {
        BeginHeadingEdit(scene, {0, 0});
        return;
    }
    // From a heading the step goes back to the previous card's last field, so scene must be at
    // least 1.
    SelectOnlyScene(scene - 1);
    RevealScene(scene - 1);
    if (ShowsSceneSummary())
        BeginSummaryEdit(scene - 1, {0, 0});
    else
        BeginHeadingEdit(scene - 1, {0, 0});
}

void OBIndexCardPane::AdjustFieldFrame(OBGenericRect<int>& frame)
{
    // A frame of 10, 20, 210, 36 becomes 15, 24, 203, 41: the width drops from 200 to 188 and the
    // height grows from 16 to 17.
    frame = {frame.Left() + kHeadingEditorRight, frame.Top() + kHeadingEditorDown,
             frame.Right() + kHeadingEditorRight - kHeadingEditorNarrower, frame.Bottom() + kHeadingEditorDown + 1};
}

void OBIndexCardPane::SetCardsAcross(std::int32_t across)
{
    // Raised to 1 before the cast below, which would turn a negative count into a huge unsigned
    // one.
    across = std::max(1, across);
    if (OBSPText* text = GetSPText())
        text->Data().Data().mIndexCardPrefs.SetCardsAcross(static_cast<std::uint32_t>(across));
    SetColumns(across);
    MarkDocumentModified();
}

std::int32_t OBIndexCardPane::GetCardsAcross()
{
    const OBSPText* text = GetSPText();
    const std::uint32_t stored = text != nullptr ? text->Data().Data().mIndexCardPrefs.GetCardsAcross() : 0;
    // A count from a damaged file may be anything; the grid needs a sane one.
    constexpr std::uint32_t kMostAcross = 100;
    // A stored 0 or 101 gives 2, while 1 and 100 are taken as they are. The test is made on the
    // unsigned value, so the cast cannot overflow.
    return stored == 0 || stored > kMostAcross ? kDefaultCardsAcross : static_cast<std::int32_t>(stored);
}

void OBIndexCardPane::BeginSummaryEdit(std::int32_t scene, const OBGenericPoint<int>& point)
{
    // Skips the range, lock and point tests of CreateArea, so the scene must be a valid index.
    BeginAreaEdit(std::make_shared<OBSummaryEditableArea>(*this, scene, point));
}
