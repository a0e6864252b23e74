/*
 * Turns a format menu's number and an item's text into the command to execute. Fonts and sizes
 * pass the text on as it is, and the size is parsed only on execution; spacing, scaling and
 * colours are converted here, colours through the subclass's ColorNamed.
 */
#include "TxeText/Common/OBTxeCommandFactory.h"

#include "Core/Common/OBStringUtil.h"
#include "TxeText/Common/OBTxeCommand.h"

namespace {

// "150%" is 1500 thousandths.
constexpr std::int32_t kThousandthsPerPercent = 10;

} // namespace

std::unique_ptr<OBCommandImp> OBTxeCommandFactory::MakeCommand(std::int32_t menu, OBTextInterface* text,
                                                               const std::string& itemText) const
{
    switch (menu) {
    case OBFormatMenu::kFonts: return std::make_unique<OBFontMenuCommand>(text, itemText);
    case OBFormatMenu::kSizes: return std::make_unique<OBFontSizeMenuCommand>(text, itemText);
    case OBFormatMenu::kSpaceBefore:
        return std::make_unique<OBSpaceBeforeMenuCommand>(text, OBStringUtil::StringToInt(itemText));
    case OBFormatMenu::kTextColors: return std::make_unique<OBColorMenuCommand>(text, ColorNamed(itemText));
    case OBFormatMenu::kHighlightColors: return std::make_unique<OBHiliteColorMenuCommand>(text, ColorNamed(itemText));
    case OBFormatMenu::kScaling:
        return std::make_unique<OBScalingMenuCommand>(text, OBStringUtil::StringToInt(itemText) * kThousandthsPerPercent);
    // An object comes back for an unknown menu too, so callers need no null test.
    default: return std::make_unique<OBNotHandledCommand>();
    }
}
