// The continued marks drawn on each page of a script, in the bands its margins keep for them.
#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFixedOne = 0x10000;
constexpr int kNumberGap = 5;

OBGenericRect<int> Band(int left, int top, int right, int height)
{
    return OBGenericRect<int>(left, top, right, top + height);
}

// Between the element's indents, measured from the band's left.
OBGenericRect<int> Indented(const OBGenericRect<int>& band, const OBElement* element)
{
    // Callers pass on what FindByType returned, so a missing element has to be allowed for: the
    // mark then takes the full band.
    if (element == nullptr)
        return band;
    const OBParagraphSpec& paragraph = element->GetParagraphSpec();
    return OBGenericRect<int>(band.Left() + paragraph.GetLeftIndent(), band.Top(),
                              band.Left() + paragraph.GetRightIndent(), band.Bottom());
}

// Left unless the element centres, right-aligns or justifies.
int Justification(const OBElement* element)
{
    if (element == nullptr)
        return 0;
    const auto alignment = static_cast<int>(element->GetParagraphSpec().GetAlignment());
    return alignment >= 1 && alignment <= 3 ? alignment : 0;
}

} // namespace

OBSPText::PageBands OBSPText::PageBandsOf(const OBGenericRect<int>& page)
{
    // The bands stack outwards from the text, and one whose setting is off has no height, so the
    // next closes up. With a line of 12 and the text at 100, the character band is 88 to 100 and
    // the scene band 76 to 88; without the character mark, the scene band is 88 to 100.
    const OBMoreContinued& settings = MoreContinued();
    const OBMultiPageData& data = PageData();
    const std::int32_t line = MoreContinuedLineHeight();
    const auto [headerHeight, footerHeight] = HeaderFooterHeights();
    const int left = page.Left();
    const int right = page.Right();
    PageBands bands;
    // The marks that open a page stand right above its text, wherever the top margin puts it.
    const int textTop = page.Top() + EffectiveTopMargin();
    const int characterHeight = settings.GetTopOfNext() != 0 ? line : 0;
    bands.characterContinued = Band(left, textTop - characterHeight, right, characterHeight);
    const int sceneTopHeight = settings.GetSceneTopOfNext() != 0 ? line : 0;
    bands.sceneTop = Band(left, bands.characterContinued.Top() - sceneTopHeight, right, sceneTopHeight);
    const int bottomHeight = settings.GetSceneBottomOfPage() != 0 || settings.GetBottomOfPage() != 0 ? line : 0;
    // Measured up from the page's bottom: at 792, with a margin of 36 and a footer of 12, the
    // footer begins at 744, the bottom band ends there and footerBottom is 756.
    const int footerTop = page.Bottom() - data.mFooterMargin - footerHeight;
    bands.sceneBottom = Band(left, footerTop - bottomHeight, right, bottomHeight);
    bands.footerBottom = footerTop + footerHeight;
    return bands;
}

void OBSPText::DrawPageExtras(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect)
{
    const OBPageMarks marks = PageMarks(pageIndex);
    const PageBands bands = PageBandsOf(pageRect);
    const OBGenericRect<int> update = graphics.GetClipRect();
    const OBFontSpec font = MarkFont();
    OBElementList& elements = Elements();
    const OBElement* heading = elements.FindByType(OBElement::kSceneHeading);
    const OBElement* cue = elements.FindByType(OBElement::kCharacter);
    // An empty string is how PageMarks says that a page lacks a mark. Marks outside the clip
    // rectangle are skipped.
    auto draw = [&](const std::string& text, const OBGenericRect<int>& rect, int justification) {
        if (!text.empty() && rect.Intersects(update))
            graphics.DrawTextInRect(text, rect, justification, font);
    };
    draw(marks.sceneTop, Indented(bands.sceneTop, heading), 0);
    // The number goes by the band without the heading's indents, as its locations count from the
    // band's left edge. It is drawn only along with the scene mark.
    if (!marks.sceneTop.empty() && !marks.sceneNumber.empty() && bands.sceneTop.Intersects(update))
        DrawSceneNumber(graphics, marks.sceneNumber, bands.sceneTop, font);
    draw(marks.characterContinued, Indented(bands.characterContinued, cue), Justification(cue));
    if (!marks.more.empty())
        draw(marks.more, MoreRect(pageIndex, pageRect, bands, cue), Justification(cue));
    OBGenericRect<int> sceneBottom = Indented(bands.sceneBottom, heading);
    // One line high, measured up from the band's bottom. The right edge is held to the band's, so
    // that a wide right indent cannot carry the mark past the page.
    sceneBottom = OBGenericRect<int>(sceneBottom.Left(), bands.sceneBottom.Bottom() - MoreContinuedLineHeight(),
                                     std::min(sceneBottom.Right(), bands.sceneBottom.Right()),
                                     bands.sceneBottom.Bottom());
    draw(marks.sceneBottom, sceneBottom, 2);
}

OBGenericRect<int> OBSPText::MoreRect(std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                                      const PageBands& bands, const OBElement* cue)
{
    // Needs a next page. PageMarks sets the mark only when there is one and it starts after offset
    // 0, so this offset is valid.
    const std::int32_t lastOfPage = GetPageRange(pageIndex + 1).mStart - 1;
    // The mark follows the last line of text, wherever on the page that ends, rather than standing
    // in a fixed band.
    const int top = pageRect.Top() + OBTxeLineBottomOnPage(EngineDocument(), lastOfPage);
    const std::int32_t line = MoreContinuedLineHeight();
    // The room from the end of the text down to the footer's bottom, which limits the shift below.
    const int bandHeight = bands.footerBottom - top;
    OBGenericRect<int> rect = Indented(Band(pageRect.Left(), top, pageRect.Right(), line), cue);
    // Double-spaced speech leaves its last line's spacing below it; the mark goes under that.
    std::int32_t spacing = 0;
    {
        const txeMemoryUse<txeDocument> document(EngineDocument());
        // Looking up the paragraph leaves the paragraphs in use, so the spacing is copied out
        // before they are released.
        spacing = txeParAt(document.get(), lastOfPage)->lineSpacing;
        txeUnuseMemory(document->paragraphs);
    }
    const OBElement* speech = FindElementAt(OBRangeSpec(lastOfPage));
    if (spacing != 0 && speech != nullptr) {
        const std::int32_t lineHeight = NewGraphics().GetFontMetrics(speech->GetFontSpec()).GetHeight();
        // The spacing is a fixed-point factor with 0x10000 as one: a line height of 12 at 0x20000
        // gives 24. The product is taken in 64 bits because it can outgrow 32.
        const auto spaced = static_cast<std::int32_t>(static_cast<std::int64_t>(lineHeight) * spacing / kFixedOne);
        // Only the extra spacing counts, and the mark must stay above the footer's bottom. For 24
        // against 12 the shift is 12, but with a room of 20 and a mark line of 12 it is 8. Single
        // spacing gives 0.
        const std::int32_t shift = std::min(spaced - lineHeight, bandHeight - line);
        if (shift > 0)
            rect = OBGenericRect<int>(rect.Left(), rect.Top() + shift, rect.Right(), rect.Bottom() + shift);
    }
    return rect;
}

void OBSPText::DrawSceneNumber(OBGraphics& graphics, const std::string& number, const OBGenericRect<int>& band,
                               const OBFontSpec& font)
{
    const OBSceneNumberMgr& numbers = mData.Data().mSceneNumberMgr;
    const int width = graphics.GetTextDimension(number, font).mWidth;
    // The sides are independent, so a number may be drawn on both, one or neither.
    if (numbers.GetShowNumbersOnLeft()) {
        const int left = band.Left() + numbers.GetLeftLocation();
        graphics.DrawTextInRect(number, OBGenericRect<int>(left, band.Top(), left + width + kNumberGap, band.Bottom()),
                                0, font);
    }
    if (numbers.GetShowNumbersOnRight()) {
        const int right = band.Left() + numbers.GetRightLocation();
        // The right location is where the rectangle ends: at 500, a number 20 wide is drawn from
        // 475 and stops the gap of 5 short of it.
        graphics.DrawTextInRect(number, OBGenericRect<int>(right - kNumberGap - width, band.Top(), right, band.Bottom()),
                                0, font);
    }
}

OBFontSpec OBSPText::MarkFont() const
{
    OBFontSpec font = MoreContinued().GetFont();
    // Without colour in print, each mark is black. Otherwise black stands for the default and
    // gives way to the foreground colour, while a colour chosen for the marks is kept.
    const bool inColor = !IsPrinting() || PrintsColoredText();
    if (!inColor)
        font.SetTextColor(OBColor::Black());
    else if (font.GetTextColor() == OBColor::Black())
        font.SetTextColor(ForegroundColor());
    return font;
}
