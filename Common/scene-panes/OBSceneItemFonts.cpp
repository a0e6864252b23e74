/*
 * Derives the fonts and card colours of a scene's parts from the pane's font and the scene's
 * colour. The font functions work on copies and keep no state, so an item can call them at each
 * draw. Placeholder forms are grey and italic, which sets them apart from real text.
 */
#include "Common/scene-panes/OBSceneItemFonts.h"

#include "Common/script-text/scenes/OBSceneColors.h"

#include <array>

namespace {

constexpr std::uint32_t kBold = 1;
constexpr std::uint32_t kItalic = 2;
constexpr std::uint32_t kBoldItalic = 3;
// The bold bit joined with 0x8000, the capitals bit that OBSceneItemImp looks for in an element's
// font.
constexpr std::uint32_t kBoldCapitals = 0x8001;

OBFontSpec Variant(const OBFontSpec& font, std::uint32_t style, const OBColor& color)
{
    OBFontSpec variant = font;
    variant.SetStyle(style);
    variant.SetTextColor(color);
    return variant;
}

bool IsPlaceholder(OBSceneItemText form)
{
    return form == OBSceneItemText::Placeholder;
}

// The faces of the scene colours, in their index order.
const std::array<OBColor, 8> kCardFaces = {
    OBColor::White(),           OBColor(64507, 49601, 49601), OBColor(65535, 55512, 49087),
    OBColor(65535, 63993, 47288), OBColor(49344, 61423, 48573), OBColor(47031, 57311, 65021),
    OBColor(53456, 48316, 60652), OBColor(54227, 54227, 54227)};

} // namespace

namespace OBSceneItemFonts {

OBFontSpec HeadingFont(const OBFontSpec& font, OBSceneItemText form)
{
    return IsPlaceholder(form) ? Variant(font, kBoldItalic, kGrey) : Variant(font, kBoldCapitals, kDarkBlue);
}

OBFontSpec TitleFont(const OBFontSpec& font, OBSceneItemText form)
{
    // Unlike the heading, a title keeps the text colour of the pane's font.
    return IsPlaceholder(form) ? Variant(font, kBoldItalic, kGrey) : Variant(font, kBold, font.GetTextColor());
}

OBFontSpec SummaryFont(const OBFontSpec& font, OBSceneItemText form)
{
    return IsPlaceholder(form) ? Variant(font, kItalic, kGrey) : font;
}

OBFontSpec PageLabelFont(const OBFontSpec& font)
{
    return Variant(font, kBold, kDarkBlue);
}

OBFontSpec SceneNumberFont(const OBFontSpec& font)
{
    return Variant(font, kBold, kDarkRed);
}

OBFontSpec ActionFont(const OBFontSpec& font)
{
    return font;
}

OBColor CardFaceColor(const OBColor& sceneColor)
{
    // The position found here indexes kCardFaces, so both tables must keep the same order and
    // kSceneColors may not outgrow the eight faces. A match at index 1 gives the face 64507,
    // 49601, 49601.
    for (std::size_t index = 0; index < kSceneColors.size(); ++index) {
        if (kSceneColors[index] == sceneColor)
            return kCardFaces[index];
    }
    return sceneColor;
}

} // namespace OBSceneItemFonts
