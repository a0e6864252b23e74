/*
 * Draws an index card's body, holding either the scene's text or its summary, and the red rule
 * under the heading line. DrawBody picks the content, draws it inset, and frames it afterwards;
 * DrawSceneText stacks paragraphs downwards until the card is full.
 */
#include "Common/scene-panes/OBIndexCard.h"

#include "Common/elements/OBElement.h"
#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Common/script-text/scenes/OBSceneIterator.h"
#include "Core/Common/graphics/OBGraphicsValues.h"

using namespace OBSceneItemFonts;

namespace {

constexpr std::int32_t kBodyInset = 3;
constexpr std::int32_t kTextSpacingSize = 12;
const OBColor kRuleRed{65535, 0, 0};

OBGenericRect<int> InsetBy(OBGenericRect<int> rect, std::int32_t by)
{
    rect.Inflate(-by, -by);
    return rect;
}

std::int32_t FullLineHeight(OBGraphics& graphics, const OBFontSpec& font)
{
    const OBFontMetrics metrics = graphics.GetFontMetrics(font);
    // The leading is added so that lines are spaced as in running text.
    return metrics.GetHeight() + metrics.mLeading;
}

} // namespace

OBIndexCard::OBIndexCard(std::int32_t scene, const OBGenericRect<int>& card, OBScript* script,
                         const OBGraphics& graphics, const OBFontSpec& font, OBSceneItemState state, OBCardBody body)
    : OBSceneItemImp(font, graphics, script, scene, state), mCard(card), mBody(body)
{
}

OBGenericRect<int> OBIndexCard::GetSummaryFrame()
{
    // The same inset as in DrawBody, so this frame matches the area where the summary is drawn.
    return InsetBy(GetCardSummaryFrame(), kBodyInset);
}

void OBIndexCard::DrawBody()
{
    const OBGenericRect<int> body = GetCardSummaryFrame();
    // A body too short for a line shows nothing, not even its frame.
    if (body.mDimension.mHeight < FullLineHeight(Graphics(), Font()) + 2)
        return;
    const OBGenericRect<int> inside = InsetBy(body, kBodyInset);
    if (inside.mDimension.mHeight != 0) {
        if (mBody == OBCardBody::SceneText)
            DrawSceneText(inside);
        else
            DrawField(GetSummaryText(), GetSummaryPlaceholder(), inside, SummaryFont, OBFieldFit::Wrap);
    }
    OBBrush noFill(kGrey, OBPattern::Solid);
    // The frame is drawn over the finished text, so the brush must not be a solid fill, which
    // would cover it.
    noFill.mFillKind = OBBrush::kSolidFill + 1;
    Graphics().DrawRect(body, OBPen(kGrey, OBPattern::Solid), noFill);
}

void OBIndexCard::DrawSceneText(const OBGenericRect<int>& frame)
{
    OBScript* script = Script();
    if (script == nullptr)
        return;
    const OBFontSpec spacingFont(OBFontSpec::DefaultFontName(), kTextSpacingSize, 0, OBColor::Black(),
                                 OBColor::White(), 0, 0);
    // Half a line of the default font separates paragraphs, whatever fonts they use themselves.
    const std::int32_t spacing = FullLineHeight(Graphics(), spacingFont) / 2;
    std::int32_t top = frame.Top();
    // Paragraphs that would start below the frame are not drawn or measured, which keeps long
    // scenes cheap.
    for (OBSceneIterator paragraph = OBSceneIterator::Begin(*script, Scene());
         paragraph != OBSceneIterator::End(*script) && top <= frame.Bottom(); paragraph.Next()) {
        if (paragraph.GetElementType() == OBElement::kSceneHeading)
            continue;
        const std::string text = ParagraphShownText(paragraph);
        const OBElement* element = paragraph.GetElement();
        // Each paragraph uses its element's font, or the card's when it has no element.
        const OBFontSpec& font = element != nullptr ? element->GetFontSpec() : Font();
        const OBGenericRect<int> rest{frame.Left(), top, frame.Right(), frame.Bottom()};
        Graphics().DrawTextInRect(text, rest, OBJustification::Left, font);
        // Measured in the same rectangle and font as drawn. A paragraph 28 high with a spacing of
        // 7 moves the next one down by 35; an empty one moves it by 7 only.
        const std::int32_t height = text.empty() ? 0 : Graphics().GetTextBoxDimension(text, font, rest).mHeight;
        top += height + spacing;
    }
}

void OBIndexCard::DrawOverlay()
{
    const OBGenericRect<int> line = GetHeadingLineFrame();
    Graphics().DrawLine({line.Left(), line.Bottom()}, {line.Right(), line.Bottom()}, OBPen(kRuleRed, OBPattern::Solid));
}
