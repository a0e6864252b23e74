/*
 * Sorts one byte of text into class bits, limited to those the caller's mask asks for. Hidden text
 * gets none; bytes in clusters are classed by their position in the cluster and the others by
 * value, and both results pass through FinalSteps, which adds decimal point and quote bits and may
 * let the document's CharClassHook replace the outcome. The mask also decides which lookups are
 * made at all. Style, font and run position come from the walker, so it must already stand on the
 * run of the byte being classed.
 */
#include "text-engine/internal/txeCharClass.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeHooks.h"

#include <array>
#include <string>

namespace {

// ClusterClass sets 0x2000000 on each byte it handles, and FinalSteps uses this mask to keep such
// bytes from the hook.
constexpr std::uint32_t kClusterMask = 0x2003000;
constexpr std::uint32_t kHookMask = 0x30006;
// RomanClass calls ScriptBits only when the mask has one of these bits, which otherwise saves two
// case conversions for each byte.
constexpr std::uint32_t kScriptBitsMask = 0xC0D40000;

// Quote classes of special characters 10 to 15: straight single and double, left and right single, left and right
// double.
constexpr std::array<std::uint32_t, 6> kQuoteClasses = {0xC000000, 0x4000000, 0x18000000,
                                                        0x28000000, 0x10000000, 0x20000000};

bool IsScriptAware(const txeFontRecord* font, std::uint32_t mask)
{
    return font->scriptClass != 0 && (mask & ~0x700u) != 0;
}

// A byte that changes when lowered is a capital and one that changes when raised is a small
// letter, so no table of letters is needed.
bool ChangesCase(std::uint8_t byte, bool toLower)
{
    std::string copy(1, static_cast<char>(byte));
    toLower ? OBStringUtil::ToLower(copy) : OBStringUtil::ToUpper(copy);
    return static_cast<std::uint8_t>(copy[0]) != byte;
}

// The Roman script's own character types: letters beyond ASCII, symbols, punctuation, digits, capitals.
std::uint32_t ScriptBits(std::uint8_t byte)
{
    constexpr std::string_view kSymbols = "$+<=>^`|~";
    const bool upper = ChangesCase(byte, true);
    const bool letter = upper || ChangesCase(byte, false);
    if (byte >= '0' && byte <= '9')
        return 0x40000;
    if (letter)
        return (upper ? kTxeClassUpperCase : 0) | (byte >= 0x80 ? 0x800000 : 0);
    // Tested before punctuation because these symbols also lie in the ranges below: "+" is 0x2B
    // and must get 0x400000, not 0x40000000.
    if (byte < 0x80 && kSymbols.find(static_cast<char>(byte)) != std::string_view::npos)
        return 0x400000;
    if (byte < 0x80 && ((byte >= 0x21 && byte <= 0x2F) || (byte >= 0x3A && byte <= 0x40) ||
                        (byte >= 0x5B && byte <= 0x60) || (byte >= 0x7B && byte <= 0x7E)))
        return 0x40000000;
    // High bytes without a case count as symbols; what remains below 0x80, such as the space, gets
    // no bits.
    return byte >= 0x80 ? 0x400000 : 0;
}

std::uint32_t ControlClass(const txeGlobals* globals, std::uint8_t byte, std::uint32_t mask)
{
    std::uint32_t bits = 0x40;
    // The five codes are compared only if the mask asks about them. A tab then gives 0x441 and,
    // with the 0x6 added at the end, 0x447; a control byte matching none of the codes gives 0xC6.
    if (mask & 0xC780) {
        constexpr std::array<std::pair<int, std::uint32_t>, 5> kCodes = {
            {{kTxeParagraphEndCode, 0x141}, {kTxeLineEndCode, 0x241}, {kTxeTabCode, 0x441},
             {kTxeColumnBreakCode, 0x4041}, {kTxePageBreakCode, 0x8041}}};
        bits = 0xC0;
        for (const auto& [code, classBits] : kCodes) {
            if (byte == txeCharacterCode(globals, code)) {
                bits = classBits;
                break;
            }
        }
    }
    return bits | (byte == txeCharacterCode(globals, kTxeOptionalBreakCode) ? 0x39u : 0x6u);
}

// Whether this byte is the last before a run whose font has another script class. With textOffset
// 100 and index 4, the next run must start at 105. A negative textOffset rules the test out, and a
// negative font index stands for the first font.
bool BeforeRunInOtherScript(const txeRunWalker* walker, std::int32_t textOffset, std::int32_t index)
{
    if (textOffset < 0 || walker->walkNextStyleRun->runStart != textOffset + index + 1)
        return false;
    const txeStyleRecord& next = walker->walkStyleTable[walker->walkNextStyleRun->runIndex];
    const txeFontRecord& nextFont = walker->walkFontTable[next.fontIndex < 0 ? 0 : next.fontIndex];
    return nextFont.scriptClass != walker->walkFont->scriptClass;
}

bool IsSpecial(const txeGlobals* globals, std::uint8_t byte, int special)
{
    return byte == txeSpecialCharacter(globals, special);
}

// The first matching case wins, so the script change is tested before punctuation and letters but
// after space and control bytes. Bits may be set that the mask lacks; txeCharClass removes them at
// the end.
std::uint32_t RomanClass(const txeGlobals* globals, const txeRunWalker* walker, const std::uint8_t* text,
                         std::int32_t textOffset, std::int32_t index, std::uint32_t mask)
{
    const std::uint8_t byte = text[index];
    std::uint32_t bits = 0;
    if (byte == 0x20) {
        bits = 0x7;
    } else if (byte < 0x20) {
        bits = ControlClass(globals, byte, mask);
    } else if (byte == txeCharacterCode(globals, kTxeDeleteCode)) {
        bits = 0x80;
    } else if (BeforeRunInOtherScript(walker, textOffset, index)) {
        // Gives the byte 0x36 whatever its value, so punctuation before a change of script is not
        // classed as 0x14.
        bits = 0x36;
    } else if ((byte >= 0x21 && byte <= 0x2F && !IsSpecial(globals, byte, kTxeStraightSingleSpecial) &&
                !IsSpecial(globals, byte, kTxeDecimalPointSpecial) && !IsSpecial(globals, byte, kTxeHyphenSpecial)) ||
               IsSpecial(globals, byte, kTxeLeftDoubleSpecial) || IsSpecial(globals, byte, kTxeRightDoubleSpecial)) {
        bits = 0x14;
    } else if (mask & 0x36) {
        // A letter ends with 0x30, a hyphen with 0x32, and a decimal point or a byte such as "?"
        // with 0x14.
        const bool delimiter = IsSpecial(globals, byte, kTxeDecimalPointSpecial) || (byte >= 0x3A && byte <= 0x40);
        bits = (IsSpecial(globals, byte, kTxeHyphenSpecial) ? 0x12 : 0x10) | (delimiter ? 0x4 : 0x20);
    }
    if (mask & kScriptBitsMask)
        bits |= ScriptBits(byte);
    return bits;
}

// Characters in clusters are measured and broken as units of clusterExtra + 1 bytes.
std::uint32_t ClusterClass(const txeRunWalker* walker, const txeStyleRecord* style)
{
    // With a clusterExtra of 2 the unit is 3 bytes: distance 0 gives 0x806, 1 gives 0x2000 and 2
    // gives 0x1036. A clusterExtra of 0, which the no-width styles can bring here, makes each byte
    // a unit of its own with 0x806.
    const std::int32_t size = style->clusterExtra + 1;
    const std::int32_t distance = walker->walkOffset - walker->walkStyleRun->runStart;
    std::uint32_t bits = 0x2000;
    if (distance % size == 0)
        bits = 0x806;
    else if (distance % size == size - 1)
        bits = 0x1036;
    return bits | 0x2000000;
}

std::uint32_t FinalSteps(txeDocument* document, const txeRunWalker* walker, const std::uint8_t* text,
                         std::int32_t length, std::int32_t index, std::uint32_t mask, std::uint32_t bits)
{
    const txeGlobals* globals = document->globals;
    const std::uint8_t byte = text[index];
    if (IsSpecial(globals, byte, kTxeDecimalPointSpecial))
        bits |= kTxeClassDecimalPoint;
    if (mask & kTxeClassQuotes) {
        // The quote classes stand in the same order as the special characters from the straight
        // single quote on, and the first match ends the search.
        for (int quote = 0; quote < static_cast<int>(kQuoteClasses.size()); ++quote) {
            if (IsSpecial(globals, byte, kTxeStraightSingleSpecial + quote)) {
                bits |= kQuoteClasses[static_cast<std::size_t>(quote)];
                break;
            }
        }
    }
    // A class for what is left over: with the script types also in the mask, "a" gets it, while
    // "7" already has 0x40000 and does not.
    if ((mask & 0x200000) && !(bits & 0x7C540000))
        bits |= 0x200000;
    if ((mask & kHookMask) && !(bits & kClusterMask)) {
        const txeStyleRecord* style = walker->walkStyle;
        const std::int32_t bytes = style->clusterExtra > 0 ? style->clusterExtra + 1
                                   : (bits & kTxeClassFirstByte) && index + 1 < length ? 2
                                                                                       : 1;
        // The hook's result replaces the bits gathered so far, so a hook has to return those it
        // wants to keep.
        bits = document->hooks.CharClassHook(document, text + index, bytes, style, walker->walkFont, bits);
    }
    return bits;
}

} // namespace

// Codes count from 1, as do the special characters below.
std::uint8_t txeCharacterCode(const txeGlobals* globals, int code)
{
    return static_cast<std::uint8_t>(globals->characterCodes[code - 1]);
}

std::uint8_t txeSpecialCharacter(const txeGlobals* globals, int special)
{
    // Index 0 of a slot holds its length, so this is the first byte of the character; longer ones
    // are compared by that byte alone.
    return globals->specialCharacters[special - 1][1];
}

std::uint32_t txeCharClass(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                           std::int32_t textOffset, std::int32_t, std::int32_t length, std::int32_t index,
                           std::uint32_t mask)
{
    const txeStyleRecord* style = walker->walkStyle;
    // Hidden text has no class under any mask, so it matches nothing a caller looks for.
    if (txeIsHiddenStyle(document, style))
        return 0;
    if ((mask & ~0x1800u) == 0 && !IsScriptAware(walker->walkFont, mask))
        return 0;
    // Comes before the shortcuts below, since those judge by the byte's value or the mask alone,
    // which would be wrong inside a cluster.
    if (style->clusterExtra > 0 || (style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo)))
        return FinalSteps(document, walker, text, length, index, mask, ClusterClass(walker, style)) & mask;
    // Double-byte scripts are not installed here, so every font is classed as Roman text.
    if (mask == 0x1)
        return text[index] < 0x21 ? 0x1 : 0;
    // Roman text sets none of the 0x3800 bits, so the answer is known without classing the byte.
    if ((mask & ~0x3800u) == 0)
        return 0;
    const std::uint32_t bits = RomanClass(document->globals, walker, text, textOffset, index, mask);
    return FinalSteps(document, walker, text, length, index, mask, bits) & mask;
}
