/*
 * Chooses a command by menu number and turns the item's text into the value that the command
 * carries. Colours take a further step through ColorNamed, which a derived factory supplies. Each
 * path returns a command object, so the caller gets one even for an unknown menu or a cancelled
 * colour.
 */
#include "TxeText/Common/commands/OBTxeCommandFactory.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/commands/OBTxeCommand.h"

#include <array>
#include <utility>

namespace {

// The largest percentage that each scale stands for; above the last, the largest scale.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kScaleOfPercent{{
    {79, 714}, {93, 857}, {114, 1000}, {142, 1285}, {166, 1571}, {188, 1857}, {225, 2000}, {263, 2429},
}};
constexpr std::int32_t kLargestScale = 2857;

} // namespace

std::int32_t OBScaleOfPercent(const std::string& itemText)
{
    const std::int32_t percent = OBStringUtil::StringToInt(itemText);
    // The first bound that reaches the percentage wins, so the table must stay in rising order.
    // 150 is above 142 and within 166, which gives 1571; 100 stops at 114 and gives 1000; 300
    // passes every bound and gets the largest scale.
    for (const auto& [largestPercent, scale] : kScaleOfPercent)
        if (percent <= largestPercent)
            return scale;
    return kLargestScale;
}

std::unique_ptr<OBCommandImp> OBTxeCommandFactory::MakeCommand(std::int32_t menu, OBTextInterface* text,
                                                               const std::string& itemText) const
{
    switch (menu) {
    case OBFormatMenu::kFonts: return std::make_unique<OBFontMenuCommand>(text, itemText);
    case OBFormatMenu::kSizes: return std::make_unique<OBFontSizeMenuCommand>(text, itemText);
    case OBFormatMenu::kSpaceBefore:
        return std::make_unique<OBSpaceBeforeMenuCommand>(text, OBStringUtil::StringToInt(itemText));
    case OBFormatMenu::kTextColors:
    case OBFormatMenu::kHighlightColors: return MakeColorCommand(menu, text, itemText);
    case OBFormatMenu::kScaling: return std::make_unique<OBScalingMenuCommand>(text, OBScaleOfPercent(itemText));
    default: return std::make_unique<OBNotHandledCommand>();
    }
}

std::unique_ptr<OBCommandImp> OBTxeCommandFactory::MakeColorCommand(std::int32_t menu, OBTextInterface* text,
                                                                    const std::string& itemText) const
{
    const std::optional<OBColor> color = ColorNamed(itemText);
    if (!color)
        return std::make_unique<OBDisabledCommand>();
    if (menu == OBFormatMenu::kTextColors)
        return std::make_unique<OBColorMenuCommand>(text, *color);
    // MakeCommand sends only the two colour menus here, so what is not the text colour menu is the
    // highlight menu.
    return std::make_unique<OBHiliteColorMenuCommand>(text, *color);
}
