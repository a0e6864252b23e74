/*
 * Draws one scene as a card and works out where its parts lie. Draw paints from back to front:
 * card, heading line, then whatever a subclass adds in its body and overlay. The frames all start
 * from the subclass's GetFrame, and the heading line's frame is the base for the scene number, the
 * heading text, the page label and the summary. The pane asks for the same frames to place its
 * in-place editors, so a change of geometry moves both the drawing and the editing. Texts are read
 * from the script at each call and are not cached.
 */
#include "Common/scene-panes/OBSceneItemImp.h"

#include "Common/elements/OBElement.h"
#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneIterator.h"
#include "Core/Common/graphics/OBGraphicsValues.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"

using namespace OBSceneItemFonts;

namespace {

constexpr std::int32_t kHeadingLineInset = 3;
constexpr std::int32_t kHeadingLineSides = 12;
constexpr std::int32_t kPageLabelGap = 5;
constexpr std::int32_t kSummaryGap = 6;
constexpr std::int32_t kSummaryBottom = 12;
constexpr std::int32_t kSelectedFace = 4;
constexpr std::int32_t kUnselectedFace = 2;
constexpr std::int32_t kMarkOutline = 2;
constexpr std::uint32_t kCapitalsStyle = 0x8000;
constexpr char kHeadingPlaceholder[] = "Add Scene Heading";

// A negative amount grows the rectangle instead, which DrawCard uses for the mark's outline.
OBGenericRect<int> Shrunk(OBGenericRect<int> rect, std::int32_t by)
{
    rect.Inflate(-by, -by);
    return rect;
}

} // namespace

OBSceneItemImp::OBSceneItemImp(const OBFontSpec& font, const OBGraphics& graphics, OBScript* script,
                               std::int32_t scene, OBSceneItemState state)
    : mFont(font), mGraphics(graphics), mScript(script), mScene(scene), mState(state)
{
}

void OBSceneItemImp::Draw()
{
    DrawCard();
    DrawHeadingLine();
    DrawBody();
    DrawOverlay();
}

void OBSceneItemImp::DrawCard()
{
    const bool selected = HasState(mState, OBSceneItemState::Selected);
    // The dark frame needs both states: a selected scene in a pane that is not the target keeps
    // the light grey.
    const OBColor frameColor =
        selected && HasState(mState, OBSceneItemState::Target) ? kFrameDarkGrey : kGrey;
    OBGenericRect<int> card = GetFrame();
    mGraphics.FillRect(card, OBColor::White());
    // A white line stays on the top and left.
    card.SetLeft(card.Left() + 1);
    card.SetTop(card.Top() + 1);
    mGraphics.FillRect(card, frameColor);
    // The frame is the part of the card left uncovered by the face, so the larger inset of 4 gives
    // a selected scene a thicker border than the usual 2.
    const OBGenericRect<int> face = Shrunk(card, selected ? kSelectedFace : kUnselectedFace);
    if (HasState(mState, OBSceneItemState::Marked)) {
        OBBrush noFill(OBColor::Black(), OBPattern::Solid);
        noFill.mFillKind = OBBrush::kSolidFill + 1;
        // The outline lies 2 outside the face and is drawn before it, so the face's fill covers
        // whatever reaches inward. For an unselected scene it runs along the card's edge, since
        // the face is inset by 2 as well.
        mGraphics.DrawRect(Shrunk(face, -kMarkOutline), OBPen(OBColor::Black(), OBPattern::Solid), noFill);
    }
    mGraphics.FillRect(face, CardFaceColor(SceneRef().Color().GetColor()));
}

void OBSceneItemImp::DrawHeadingLine()
{
    const OBGenericRect<int> line = GetHeadingLineFrame();
    const std::string prefix = GetSceneNumberPrefix();
    if (!prefix.empty())
        mGraphics.DrawTextInRect(prefix, line, OBJustification::Left, SceneNumberFont(mFont));
    const std::string label = GetPageLabelText();
    if (!label.empty())
        mGraphics.DrawTextInRect(label, PageLabelFrame(), OBJustification::Right, PageLabelFont(mFont));
    DrawField(GetHeadingText(), kHeadingPlaceholder, GetHeadingTextFrame(), HeadingFont, OBFieldFit::Cut);
}

void OBSceneItemImp::DrawField(const std::string& text, const std::string& placeholder,
                               const OBGenericRect<int>& frame, OBFontSpec (*font)(const OBFontSpec&, OBSceneItemText),
                               OBFieldFit fit)
{
    // Only the current scene shows the placeholder; the other scenes leave an empty field blank.
    if (text.empty() && IsCurrent()) {
        mGraphics.DrawTextInRect(placeholder, frame, OBJustification::Left, font(mFont, OBSceneItemText::Placeholder));
        return;
    }
    const OBFontSpec normal = font(mFont, OBSceneItemText::Normal);
    const std::string shown =
        fit == OBFieldFit::Cut ? mGraphics.TruncateText(text, frame.mDimension.mWidth, normal, OBTruncation::End) : text;
    mGraphics.DrawTextInRect(shown, frame, OBJustification::Left, normal);
}

std::int32_t OBSceneItemImp::LineHeight(const OBFontSpec& font)
{
    const OBFontMetrics metrics = mGraphics.GetFontMetrics(font);
    return metrics.GetHeight() + metrics.mLeading + 2;
}

OBGenericRect<int> OBSceneItemImp::GetHeadingLineFrame()
{
    const OBGenericRect<int> frame = GetFrame();
    // With a frame from 0, 0 to a right edge of 200 and no top margin, the line starts at 15, 3
    // and ends at 188 on the right.
    const std::int32_t top = frame.Top() + GetTopMargin() + kHeadingLineInset;
    return {frame.Left() + kHeadingLineInset + kHeadingLineSides, top, frame.Right() - kHeadingLineSides,
            top + LineHeight(HeadingFont(mFont))};
}

OBGenericRect<int> OBSceneItemImp::PageLabelFrame()
{
    OBGenericRect<int> frame = GetHeadingLineFrame();
    const std::int32_t width = mGraphics.GetTextDimension(GetPageLabelText(), PageLabelFont(mFont)).mWidth;
    // The gap is added on the left of the label, to part it from the heading. A label 30 wide on a
    // line ending at 188 gets a frame from 153 to 188.
    frame.SetLeft(frame.Right() - (width + kPageLabelGap));
    return frame;
}

OBGenericRect<int> OBSceneItemImp::GetHeadingTextFrame()
{
    OBGenericRect<int> frame = GetHeadingLineFrame();
    const std::string prefix = GetSceneNumberPrefix();
    if (!prefix.empty())
        frame.SetLeft(frame.Left() + mGraphics.GetTextDimension(prefix, SceneNumberFont(mFont)).mWidth);
    // On a narrow card the label can start left of the heading. The maximum then gives a width of
    // 0 rather than a negative one, which TruncateText would otherwise receive.
    frame.SetRight(std::max(frame.Left(), PageLabelFrame().Left()));
    return frame;
}

OBGenericRect<int> OBSceneItemImp::GetCardSummaryFrame()
{
    const OBGenericRect<int> line = GetHeadingLineFrame();
    return {line.Left(), line.Bottom() + kSummaryGap, line.Right(), GetFrame().Bottom() - kSummaryBottom};
}

OBParagraphRef OBSceneItemImp::SceneRef() const
{
    // Without a script the text getters below read from a default reference, so they need no null
    // check of their own.
    return mScript != nullptr ? mScript->GetScene(mScene) : OBParagraphRef();
}

std::string OBSceneItemImp::GetSceneNumberPrefix() const
{
    const std::string number = SceneRef().SceneNumberText();
    return number.empty() ? number : number + "  ";
}

std::string OBSceneItemImp::GetPageLabelText() const
{
    return "p." + SceneRef().PageLabel();
}

std::string OBSceneItemImp::GetHeadingText() const
{
    return SceneRef().Text();
}

std::string OBSceneItemImp::GetTitleText() const
{
    return SceneRef().SceneTitle();
}

std::string OBSceneItemImp::GetSummaryText() const
{
    return SceneRef().SceneSummary();
}

std::string OBSceneItemImp::GetFirstActionText() const
{
    if (mScript == nullptr)
        return {};
    for (OBSceneIterator paragraph = OBSceneIterator::Begin(*mScript, mScene);
         paragraph != OBSceneIterator::End(*mScript); paragraph.Next()) {
        if (paragraph.GetElementType() == OBElement::kAction)
            return ParagraphShownText(paragraph);
    }
    return {};
}

std::string OBSceneItemImp::ParagraphShownText(const OBSceneIterator& paragraph) const
{
    const OBGenericRange<int> range = paragraph.GetRange();
    // Reads through mScript unchecked: callers must have a script, as GetFirstActionText makes
    // sure before it iterates.
    std::string text = mScript->GetText()->GetText(OBRangeSpec(range.mStart, range.mEnd), false, false);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    const OBElement* element = paragraph.GetElement();
    // The capitals are a style of the element, not part of the stored text, so they have to be
    // applied to the copy here.
    if (element != nullptr && (element->GetFontSpec().GetStyle() & kCapitalsStyle) != 0)
        OBStringUtil::MakeUpper(text.begin(), text.end());
    return text;
}
