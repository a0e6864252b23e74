/*
 * Turns the names in a font record into a platform family number and records in flag bits which
 * source supplied it. The hook works in place and may meet its own earlier results, so it clears
 * old outcome bits before choosing again. The script fields are set last because they depend on
 * the code and flags settled by then.
 */
#include "text-engine/internal/txeFontHook.h"

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txePlatformGraphics.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint8_t kLongestName = 63;
constexpr std::int32_t kHookDefaultFontCode = 3;
// Selects bits 8 to 27: 0x8140 gives 0x8100, while 0x41 gives 0.
constexpr std::int32_t kMultiByteCodes = 0x0FFFFF00;

// The first byte is the length; no terminating zero is needed.
std::string NameOf(const std::uint8_t* name)
{
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

std::int16_t FamilyOf(const std::uint8_t* name)
{
    // A failed lookup is negative and becomes family 0.
    return std::max<std::int16_t>(txeGraphics().FamilyFromName(NameOf(name)), 0);
}

// Only the Roman script is installed: its language is 0 and it has no script bits.
void SetFontScript(txeFontRecord* font)
{
    font->scriptClass = 0;
    font->fontValue = (font->fontCode & kMultiByteCodes) && (font->fontFlags & kTxeFontDefaultFamily) ? -1 : 0;
}

void CutName(txeFontRecord* font)
{
    font->fontName[0] = std::min(font->fontName[0], kLongestName);
    // Clearing the tail lets whole-field comparisons, as in txeInfoGatherer, match equal names.
    std::fill(font->fontName + 1 + font->fontName[0], font->fontName + kTxeFontNameBytes, 0);
    font->fontFlags &= static_cast<std::uint16_t>(~(kTxeFontDefaultFamily | kTxeFontKeptFamily));
}

} // namespace

std::int32_t txeFontNameAvailable(txeGlobals*, const txeFontRecord* font, std::int16_t secondName)
{
    const std::uint8_t* name = secondName ? font->altFontName : font->fontName;
    return name[0] != 0 && txeGraphics().FamilyFromName(NameOf(name)) >= 0 ? 1 : 0;
}

void txeDefaultFontHook(txeDocument* document, txeFontRecord* font)
{
    if (font->fontCode == 0)
        font->fontCode = kHookDefaultFontCode;
    font->fontFlags &= static_cast<std::uint16_t>(~kTxeFontSecondName);
    txeNormaliseFontNames(font);
    // Without a first name the families and script fields stay as they were.
    if (font->fontName[0] == 0)
        return;
    CutName(font);
    txeGlobals* globals = document->globals;
    // A record already marked skips the availability test, so an unknown name can end as family 0
    // here.
    if ((font->fontFlags & kTxeFontUseFamily) || txeFontNameAvailable(globals, font, 0)) {
        font->fontFamily = FamilyOf(font->fontName);
        font->fontFlags |= kTxeFontUseFamily;
    } else if (txeFontNameAvailable(globals, font, 1)) {
        font->fontFamilyAlt = FamilyOf(font->altFontName);
        font->fontFlags |= kTxeFontSecondName;
    } else if (txeIsByteCode(font->fontCode) && (font->fontFamily != 0 || font->fontFamilyAlt != 0)) {
        // Families 5 and 9 leave 5 as the alternate; 0 and 9 leave 9.
        if (font->fontFamily != 0)
            font->fontFamilyAlt = font->fontFamily;
        font->fontFlags |= kTxeFontKeptFamily;
    } else if (font->fontFamilyAlt == 0) {
        font->fontFamilyAlt = globals->defaultFont.fontFamily;
        font->fontFlags |= kTxeFontDefaultFamily;
    }
    SetFontScript(font);
}

void txeInitDefaultFont(txeGlobals*, txeFontRecord* font)
{
    const txePlatformGraphics& graphics = txeGraphics();
    font->fontFamily = graphics.ApplicationFont();
    const std::string name = graphics.FamilyName(font->fontFamily);
    font->fontName[0] = static_cast<std::uint8_t>(std::min<std::size_t>(name.size(), kLongestName));
    std::copy_n(name.begin(), font->fontName[0], font->fontName + 1);
    // Assignment drops all other flags, so SetFontScript yields 0 for fontValue.
    font->fontFlags = kTxeFontUseFamily;
    font->fontCode = kHookDefaultFontCode;
    SetFontScript(font);
}
