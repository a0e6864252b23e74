/*
 * Steps into the engine's reading of a document at two points. The text handler lets the standard
 * reader store each item and then converts just the new characters in place. The font handler
 * looks at each record it is told of and swaps a font's name for its mapped one. Both are
 * registered by OBInstallTxeFileHooks, which needs globals that are already initialised.
 */
#include "TxeText/Common/text/OBTxeFileHooks.h"

#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/StTxeReadTranslation.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeTextBlock.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int16_t kTextKey = 2;
// A document counts as foreign when any of bits 8 to 27 of its encoding is set; the low byte and
// the top four bits are ignored.
constexpr std::uint32_t kForeignEncodingBits = 0x0FFFFF00;
constexpr std::int32_t kFontPhase = 2;
// The engine's second-name bit, which its reader clears once the records are told.
constexpr std::uint16_t kFontSubstituted = kTxeFontSecondName;
constexpr std::int32_t kSubstitutedFontCode = 0x10000001;

std::int32_t HeldText(txeDocument* document, std::int32_t index)
{
    if (index < 0)
        return 0;
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    return txeGetRecordCount(block.text);
}

// Converts the block's characters from the first not converted yet.
void ConvertBlockFrom(txeDocument* document, std::int32_t index, std::int32_t from)
{
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    const std::int32_t count = txeGetRecordCount(block.text) - from;
    if (count <= 0)
        return;
    txeMemoryUse<std::uint8_t> text(block.text);
    std::uint8_t* bytes = text.get() + from;
    // The note is made once any byte is 0x80 or above, even when the table has only 0 for it.
    // Lower bytes are the same in both sets.
    if (std::any_of(bytes, bytes + count, [](std::uint8_t byte) { return byte >= 0x80; }))
        StTxeReadTranslation::NoteTranslated();
    // The table is indexed by the byte less 0x80: 0x93 takes entry 0x13 and becomes 0xD2. The
    // change is made in place, so no byte may pass twice: 0xE9 becomes 0x8E, and a second pass
    // would turn that into the substitute character.
    txeMapHighCharacters(document->globals, bytes, count, kOBWindowsToStoredCharacters.data());
}

// The record phases hand over records of the document's tables; an item of a file under the same key is no record.
bool IsFontRecordOf(txeDocument* document, const void* data)
{
    const std::int32_t count = txeGetRecordCount(document->fonts);
    if (!data || count == 0)
        return false;
    // Addresses are compared as integers, since pointers into unrelated memory have no defined
    // order. With three fonts only the first address and those one and two record sizes after it
    // are accepted.
    const auto first = reinterpret_cast<std::uintptr_t>(txeRecordPointer(document->fonts, 0, txeBeginUse::No));
    const auto record = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t size = sizeof(txeFontRecord);
    return record >= first && record < first + count * size && (record - first) % size == 0;
}

} // namespace

// clang-format off
const std::array<std::uint8_t, 128> kOBWindowsToStoredCharacters = {
    0x00, 0x00, 0xE2, 0xC4, 0x00, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0x00, 0xDC, 0xCE, 0x00, 0x00, 0x00,
    0x00, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD1, 0xD0, 0xF7, 0xAA, 0x00, 0xDD, 0xCF, 0xD9, 0x00, 0x00,
    0xCA, 0xC1, 0xA2, 0xA3, 0xDB, 0xB4, 0x00, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xC2, 0x1F, 0xA8, 0xF8,
    0xA1, 0xB1, 0x00, 0x00, 0xAB, 0xB5, 0xA6, 0xE1, 0xFC, 0x00, 0xBC, 0xC8, 0x00, 0x00, 0x00, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0x00, 0x84, 0xF1, 0xEE, 0xEF, 0xCD, 0x85, 0x00, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0x00, 0x00, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0x00, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0x00, 0x00, 0x00,
};
// clang-format on

std::int32_t OBTxeTextReadHook(txeDocument* document, std::int16_t key, void* data, void* parameters,
                               std::int32_t value, std::int32_t* counter)
{
    const bool foreign = (document->textEncoding & kForeignEncodingBits) != 0 && parameters;
    if (!foreign)
        return txeStdReadHandler(document, key, data, parameters, value, counter);
    // Each item appends to the block that starts at its offset, or opens the next one.
    const std::int32_t offset = *static_cast<std::int32_t*>(parameters);
    // Both lookups use the copied offset, and the first must come before the reading, which may
    // lengthen the block. If the block held 100 characters and the item adds 20, conversion starts
    // at 100.
    const std::int32_t before = txeBlockStartingAt(document, offset);
    const std::int32_t held = HeldText(document, before);
    const std::int32_t result = txeStdReadHandler(document, key, data, parameters, value, counter);
    // When no block started here before, the reader may have opened one, and all of its characters
    // are new.
    const std::int32_t index = before >= 0 ? before : txeBlockStartingAt(document, offset);
    if (index >= 0)
        ConvertBlockFrom(document, index, before >= 0 ? held : 0);
    return result;
}

std::int32_t OBTxeFontHook(txeDocument* document, std::int16_t, void* data, void* parameters, std::int32_t,
                           std::int32_t*)
{
    // Records of other phases and of documents without an owner are passed over; the handler
    // returns 1 either way.
    if (document->owner && parameters && *static_cast<std::int32_t*>(parameters) == kFontPhase &&
        IsFontRecordOf(document, data))
        OBSubstituteMissingFont(document, static_cast<txeFontRecord*>(data));
    return 1;
}

void OBSubstituteMissingFont(txeDocument* document, txeFontRecord* font)
{
    const OBFontMappingMgr* mapping = OBFontMappingMgr::Instance();
    if (!mapping || (font->fontFlags & kFontSubstituted))
        return;
    const std::string name = OBTxeFontName(*font);
    const std::string replacement = mapping->MapFont(name);
    // A font that maps to itself is left unmarked, so it is looked up again if it is told again.
    if (replacement == name)
        return;
    OBTxeSetFontName(font, replacement);
    font->fontCode = kSubstitutedFontCode;
    font->fontFlags |= kFontSubstituted;
    // The name is read back from the record, so the family is looked up under the name as stored,
    // cut to 63 bytes if it was longer.
    font->fontFamily = txeGraphics().FamilyFromName(OBTxeFontName(*font));
    // The record does not tell which runs use the font, so the whole text is invalidated.
    txeInvalidateRange(document, 0, document->textSize);
}

void OBInstallTxeFileHooks(txeGlobals* globals)
{
    txeInstallFileHandler(globals, kTextKey, OBTxeTextReadHook, nullptr, nullptr, nullptr);
    // The text hook reads through the engine's own reader, so the engine still checks those items first.
    std::int32_t index = 0;
    // The handler found lies inside the list, which stays in use until the flag is set; the use is
    // given back only when a handler was found.
    if (txeFileHandler* text = txeFindFileHandler(globals->handlerList, kTextKey, &index)) {
        text->flags |= kTxeCheckedAsStandard;
        txeUnuseMemory(globals->handlerList);
    }
    txeInstallFileHandler(globals, kTxeRecordPhasesKey, OBTxeFontHook, nullptr, nullptr, nullptr);
}
