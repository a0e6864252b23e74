/*
 * Shows the scenes as rows of equal height and handles their menu, hit testing and movement
 * between editable fields. The switches in mLines are the shared state: they are handed to each
 * row built here, set the common row height, choose the menu texts and decide whether the title is
 * a stop when editing moves on. A change to them must be followed by UpdateRowHeight, as the
 * setters do, or the table keeps rows of the old height. Only the heading and the title are edited
 * here; the summary and first action are just shown.
 */
#include "Common/scene-panes/OBOutlinePane.h"

#include "Common/scene-panes/OBOutlinePaneCommandFactory.h"
#include "Common/scene-panes/OBOutlineRow.h"
#include "Common/scene-panes/OBSceneHeadingEditableArea.h"
#include "Common/scene-panes/OBSceneTitleEditableArea.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringResource.h"

#include <map>

namespace {

// The texts that offer to show a line, each followed by the one that offers to hide it.
constexpr std::int32_t kFirstFieldText = 42840;

// Right and bottom edges are outside, so a point between two stacked lines belongs to the lower
// one. A frame of no height, such as OBOutlineRow gives a hidden title, holds no point.
bool FrameContains(const OBGenericRect<int>& frame, const OBGenericPoint<int>& point)
{
    return frame.Left() <= point.mX && point.mX < frame.Right() && frame.Top() <= point.mY &&
           point.mY < frame.Bottom();
}

} // namespace

OBOutlinePane::OBOutlinePane(OBScript* script, OBOutlineLines lines) : OBScenePane(0, script), mLines(lines)
{
    SetCommandFactory(std::make_shared<OBOutlinePaneCommandFactory>());
}

void OBOutlinePane::GetContextMenuItems(std::vector<OBContextMenuItem>& items)
{
    items.clear();
    items.emplace_back(GetFieldMenuText(OBOutlineField::FirstAction), kCmdShowFirstAction, true, false);
    items.emplace_back(GetFieldMenuText(OBOutlineField::Title), kCmdShowSceneTitle, true, false);
    items.emplace_back(GetFieldMenuText(OBOutlineField::Summary), kCmdShowSceneSummary, true, false);
    items.emplace_back("-", 0, true, false);
    items.emplace_back("Insert New Scene  ", kCmdInsertNewScene, true, false);
    items.emplace_back("", 0, true, false);
    BuildSceneColorItems(items);
}

std::shared_ptr<OBSceneItemImp> OBOutlinePane::GetSceneItem(std::int32_t scene)
{
    // As all rows are equally high, the top is a plain product: scene 3 with rows of 30 starts at
    // 90.
    return std::make_shared<OBOutlineRow>(scene, GetSceneFrame(scene).mDimension.mWidth, GetScript(), NewGraphics(),
                                          GetFontSpec(), ItemState(scene), mLines, scene * GetRowHeight(), 0);
}

std::unique_ptr<OBSceneItemImp> OBOutlinePane::CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                               const OBGenericDimension<int>& cell)
{
    // Top and left are 0 because the row is drawn relative to its own cell and not to the whole
    // table.
    return std::make_unique<OBOutlineRow>(scene, cell.mWidth, GetScript(), graphics, GetFontSpec(), ItemState(scene),
                                          mLines, 0, 0);
}

std::unique_ptr<OBScenePaneArea> OBOutlinePane::CreateArea(std::int32_t scene, const OBGenericPoint<int>& point)
{
    // Guards the frame and scene lookups below, which need a valid index.
    if (scene < 0 || scene >= GetSceneCount())
        return std::make_unique<OBInactiveEditableArea>();
    // An omitted scene's heading is passed over, but its title can still be edited.
    if (FrameContains(GetHeadingFrame(scene), point) && !GetSceneRef(scene).IsOmitted())
        return std::make_unique<OBSceneHeadingEditableArea>(*this, scene, point);
    if (FrameContains(GetTitleFrame(scene), point))
        return std::make_unique<OBSceneTitleEditableArea>(*this, scene, point);
    return std::make_unique<OBInactiveEditableArea>();
}

bool OBOutlinePane::IsAtLastField()
{
    // With the title hidden, the last scene's heading is the end of the line. A shown summary
    // makes no difference, as it is no stop in the editing order.
    return CurrentSceneIndex() == GetSceneCount() - 1 &&
           GetAreaKind() == (mLines.title ? OBSceneField::Title : OBSceneField::Heading);
}

void OBOutlinePane::EditNextField(OBSceneField field, std::int32_t scene)
{
    if (field == OBSceneField::Heading && mLines.title) {
        BeginAreaEdit(std::make_shared<OBSceneTitleEditableArea>(*this, scene, OBGenericPoint<int>{0, 0}));
        return;
    }
    // Reached from a title, or from a heading when titles are hidden. There is no test for the
    // last scene, so the caller has to ask IsAtLastField first.
    SelectOnlyScene(scene + 1);
    BeginHeadingEdit(scene + 1, {0, 0});
}

void OBOutlinePane::EditPreviousField(OBSceneField field, std::int32_t scene)
{
    if (field == OBSceneField::Title) {
        BeginHeadingEdit(scene, {0, 0});
        return;
    }
    // Going back from a heading lands on the previous row's last editable field, its title when
    // shown. Scene 0 has no such row and must not be passed with a heading.
    SelectOnlyScene(scene - 1);
    if (mLines.title)
        BeginAreaEdit(std::make_shared<OBSceneTitleEditableArea>(*this, scene - 1, OBGenericPoint<int>{0, 0}));
    else
        BeginHeadingEdit(scene - 1, {0, 0});
}

void OBOutlinePane::SetShowTitle(bool show)
{
    // The switch is set before the height is worked out, because GetRowHeight reads mLines.
    mLines.title = show;
    UpdateRowHeight();
}

void OBOutlinePane::SetShowSummary(bool show)
{
    mLines.summary = show;
    UpdateRowHeight();
}

void OBOutlinePane::SetShowFirstAction(bool show)
{
    mLines.firstAction = show;
    UpdateRowHeight();
}

std::int32_t OBOutlinePane::GetRowHeight()
{
    // A throwaway row does the measuring, so the height rule lives in OBOutlineRow alone. Scene -1
    // and width 0 do no harm, as the height depends only on the font, the lines shown and fixed
    // margins.
    return OBOutlineRow(-1, 0, GetScript(), NewGraphics(), GetFontSpec(), OBSceneItemState::None, mLines, 0, 0)
        .GetRowHeight();
}

std::string OBOutlinePane::GetFieldMenuText(OBOutlineField field)
{
    bool shown = false;
    switch (field) {
    case OBOutlineField::Title:
        shown = mLines.title;
        break;
    case OBOutlineField::Summary:
        shown = mLines.summary;
        break;
    case OBOutlineField::FirstAction:
        shown = mLines.firstAction;
        break;
    default:
        // A value outside the enum has no pair of texts, and going on would give a number
        // belonging to something else.
        return {};
    }
    // Each field takes two numbers in enum order. Title gives 42840 while hidden and 42841 while
    // shown, Summary 42842 and 42843, FirstAction 42844 and 42845.
    const std::int32_t number = kFirstFieldText + 2 * (static_cast<std::int32_t>(field) - 1) + (shown ? 1 : 0);
    // Kept for the run once read; an empty read is tried again.
    static std::map<std::int32_t, std::string> texts;
    // The first request for a number adds an empty entry, which the test below then fills.
    std::string& text = texts[number];
    if (text.empty())
        text = OBStringResource(number).GetString();
    return text;
}
