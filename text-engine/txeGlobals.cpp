/*
 * Fills the shared globals record with its settings, default style and paragraph records, block
 * caches and graphic device, and takes them down again. Set-up runs in dependent steps: the
 * procedure tables come first, then the settings, then the default records that copy from both,
 * and the offscreen ports go into the device only after it has been set up. The remaining
 * functions stand alone: they open a walker on a byte buffer, parse hexadecimal numbers and count
 * characters of equal class.
 */
#include "text-engine/txeGlobals.h"

#include "Core/Common/base/OBException.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <cstring>

namespace {

constexpr std::int16_t kCharacterCodes[kTxeCharacterCodes] = {13, 10, 9, 31, 8, 12, 14, 28, 29, 30, 31, 127, 27, 0};
constexpr std::uint8_t kSpecialCharacters[kTxeSpecialCharacters] = {
    0x2D, 0x2E, 0xA6, 0xB9, 0x13, 0xB0, 0xAD, 0xAD, 0x2E, 0x27, 0x22, 0xD4, 0xD5, 0xD2, 0xD3, 0xC9, 0xC9};
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint8_t kCachePriority = 0xE0;
constexpr std::uint32_t kSameClassQuery = 0x100000;

void FillSettings(txeGlobals* globals)
{
    globals->settingA = 48000;
    globals->maximumBlockSize = 10240;
    globals->minimumSpanWidth = 16;
    globals->defaultTabSpacing = 24;
    std::memcpy(globals->characterCodes, kCharacterCodes, sizeof kCharacterCodes);
    for (int entry = 0; entry < kTxeSpecialCharacters; ++entry) {
        globals->specialCharacters[entry][0] = 1;
        globals->specialCharacters[entry][1] = kSpecialCharacters[entry];
    }
    globals->bulletCharacter[0] = 1;
    globals->bulletCharacter[1] = 0xA5;
    globals->defaultBackground = txeColor{kWhite, kWhite, kWhite, 0};
    globals->defaultColor = globals->defaultBackground;
}

void FillDefaultRecords(txeGlobals* globals)
{
    txeStyleRecord& style = globals->defaultStyle;
    style.backColor = txeColor{kWhite, kWhite, kWhite, 0};
    // The size is 16.16 fixed point, so twelve points are stored as 786432.
    style.pointSize = 12 << 16;
    style.styleProcs = globals->defaultStyleProcs;
    globals->defaultParagraph.defaultTabSpacing = globals->defaultTabSpacing;
    globals->defaultParagraph.parProcs = globals->defaultParProcs;
}

void MakeBlockCaches(txeGlobals* globals)
{
    for (txeBlockCache& cache : globals->blockCaches) {
        cache.positions = txeAllocMemory(globals->memory, sizeof(std::int32_t), 0, 16, txeClearRecords::No);
        txeSetPurgePriority(cache.positions, kCachePriority, txeDiscardable::No);
        // Text offsets count from 0, so -1 matches the start of no block.
        cache.start = -1;
    }
}

void DisposeBlockCaches(txeGlobals* globals)
{
    // Also the release step of a failed MakeBlockCaches, when some caches may have no memory yet.
    for (txeBlockCache& cache : globals->blockCaches) {
        txeDisposeMemoryIfAny(cache.positions);
        cache = txeBlockCache{};
    }
}

} // namespace

void txeInitGlobals(txeGlobals* globals, txeMemoryGlobals* memory)
{
    *globals = txeGlobals{};
    globals->memory = memory;
    memory->freeMemoryProc = txeFreeBlockText;
    // An event procedure that does nothing is in place first, so the call below has a target
    // whether or not the defaults replace it.
    globals->documentEvent = [](txeGlobals*, txeMemory, std::int16_t) {};
    txeInstallDefaultProcedures(globals);
    globals->documentEvent(globals, kTxeNoMemory, kTxeGlobalsEvent);
    FillSettings(globals);
    FillDefaultRecords(globals);
    // Copies the default background, so it must follow FillSettings; txeInitPlatformGlobals then
    // replaces the port chosen here when a graphics layer is installed.
    txeSetupGraphicDevice(globals, kTxeCurrentPort, &globals->device);
    txeInitPlatformGlobals(globals);
    globals->emptyShape = txeNewShape(memory, nullptr);
    txeTryOrRelease(memory, [&] { MakeBlockCaches(globals); }, [&] { DisposeBlockCaches(globals); });
}

void txeDisposeGlobals(txeGlobals* globals)
{
    DisposeBlockCaches(globals);
    txeDisposeGraphicDevice(&globals->device);
    txeDisposePlatformGlobals(globals);
    txeDisposeMemoryIfAny(globals->emptyShape);
    txeDisposeMemoryIfAny(globals->handlerList);
    txeDisposeMemoryIfAny(globals->scratchText);
    globals->emptyShape = globals->handlerList = globals->scratchText = kTxeNoMemory;
}

std::int32_t txeStripHidden(txeDocument* document, txeStyleRecord* style)
{
    if (!txeIsHiddenStyle(document, style))
        return 0;
    style->styleValues[10] = 0;
    return 1;
}

std::int32_t txeDefaultPrepareInsertedStyle(txeDocument* document, txeStyleRecord* style, std::int32_t)
{
    return style->styleProcs.insertionRefresh(document, style);
}

void txeInitFileWalker(txeFileWalker* walker, std::int32_t start, txeMemory bytes)
{
    *walker = txeFileWalker{};
    walker->buffer = bytes;
    walker->start = start;
    walker->position = start;
    walker->bytesLeft = txeGetRecordCount(bytes) - start;
    // The buffer's use begun here is not ended on return, because the cursor must stay valid while
    // the walker reads.
    walker->cursor = static_cast<std::uint8_t*>(txeRecordPointer(bytes, start, txeBeginUse::Yes));
}

std::int32_t txeHexDigitValue(std::uint8_t character)
{
    std::int32_t value = character - 48;
    // 'A' is 65: 65 - 48 gives 17, and taking off the seven characters between '9' and 'A' gives
    // 10.
    if (value >= 10)
        value -= 7;
    return value;
}

std::int32_t txeParseHex(const std::uint8_t* text, std::int32_t* value)
{
    std::int32_t consumed = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++consumed;
    std::uint32_t parsed = 0;
    // No length is passed, so a character outside '0' to 'F' must follow the digits. "-1F"
    // consumes three characters and gives -31; a lowercase letter ends the number.
    while (text[consumed] >= '0' && text[consumed] <= 'F') {
        parsed = parsed * 16 + static_cast<std::uint32_t>(txeHexDigitValue(text[consumed]));
        ++consumed;
    }
    // Unsigned negation wraps instead of overflowing; more than eight digits keep the low 32 bits.
    if (value)
        *value = static_cast<std::int32_t>(negative ? 0u - parsed : parsed);
    return consumed;
}

std::int32_t txeCountSameClass(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                               std::int32_t count, std::uint32_t* characterClass)
{
    const auto classOf = walker->walkStyle->styleProcs.charClass;
    OB_ASSERT(classOf != nullptr, "text-engine/txeGlobals");
    const auto answer = [&](std::int32_t index) {
        return classOf(document, walker, text, -1, 0, count, index, kSameClassQuery);
    };
    *characterClass = answer(0);
    std::int32_t same = 0;
    // Answers are compared whole, so a single differing bit ends the stretch.
    while (same < count && answer(same) == *characterClass)
        ++same;
    return same;
}
