/*
 * Lays out and draws one scene as a stack of text lines. Each frame is built from the one above
 * it, in the order heading, first action, title, summary, and a hidden line has no height, so
 * those below close up. GetRowHeight adds up the same lines with the same fonts; a new line or a
 * changed font must go into both, or the text no longer fits the row.
 */
#include "Common/scene-panes/OBOutlineRow.h"

#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Core/Common/graphics/OBGraphicsValues.h"

using namespace OBSceneItemFonts;

namespace {

constexpr std::int32_t kRowExtra = 6;
constexpr char kTitlePlaceholder[] = "Add Scene Title";

} // namespace

OBOutlineRow::OBOutlineRow(std::int32_t scene, std::int32_t width, OBScript* script, const OBGraphics& graphics,
                           const OBFontSpec& font, OBSceneItemState state, OBOutlineLines lines, std::int32_t top,
                           std::int32_t left)
    : OBSceneItemImp(font, graphics, script, scene, state), mLines(lines), mWidth(width), mTop(top), mLeft(left)
{
}

// With a heading of 14 and a title of 12 shown alone, the row is 14 + 12 + 3 + 3 + 6 = 38 high.
std::int32_t OBOutlineRow::GetRowHeight()
{
    const std::int32_t heading = LineHeight(HeadingFont(Font()));
    const std::int32_t action = mLines.firstAction ? LineHeight(ActionFont(Font())) : 0;
    const std::int32_t title = mLines.title ? LineHeight(TitleFont(Font())) : 0;
    const std::int32_t summary = mLines.summary ? LineHeight(SummaryFont(Font())) : 0;
    return heading + action + title + summary + GetTopMargin() + GetBottomMargin() + kRowExtra;
}

OBGenericRect<int> OBOutlineRow::GetFrame()
{
    return {mLeft, mTop, mLeft + mWidth, mTop + GetRowHeight()};
}

// Under a frame ending at 30, a shown line of height 12 runs from 30 to 42, and a hidden one from
// 30 to 30, so the next line starts at 30 instead.
OBGenericRect<int> OBOutlineRow::LineBelow(const OBGenericRect<int>& above, bool shown, const OBFontSpec& font)
{
    return {above.Left(), above.Bottom(), above.Right(), above.Bottom() + (shown ? LineHeight(font) : 0)};
}

OBGenericRect<int> OBOutlineRow::GetActionFrame()
{
    return LineBelow(GetHeadingLineFrame(), mLines.firstAction, ActionFont(Font()));
}

OBGenericRect<int> OBOutlineRow::GetTitleFrame()
{
    return LineBelow(GetActionFrame(), mLines.title, TitleFont(Font()));
}

OBGenericRect<int> OBOutlineRow::GetSummaryFrame()
{
    return LineBelow(GetTitleFrame(), mLines.summary, SummaryFont(Font()));
}

void OBOutlineRow::DrawBody()
{
    // The order of these three does not matter, as each line has its own frame. The first action
    // is drawn directly and gets no placeholder, unlike the title and summary.
    if (mLines.title)
        DrawField(GetTitleText(), kTitlePlaceholder, GetTitleFrame(), TitleFont, OBFieldFit::Cut);
    if (mLines.summary)
        DrawField(GetSummaryText(), GetSummaryPlaceholder(), GetSummaryFrame(), SummaryFont, OBFieldFit::Wrap);
    if (mLines.firstAction)
        Graphics().DrawTextInRect(GetFirstActionText(), GetActionFrame(), OBJustification::Left, ActionFont(Font()));
}
