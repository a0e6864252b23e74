/*
 * Moves the engine's records between memory and a file walker, with a pack and an unpack function
 * for each record. Packing writes the current layout; where a layout depends on the version,
 * unpacking passes over the fields an older file lacks, and those keep the caller's values unless
 * a fallback is set here. Nothing in the stream names a field, so the two functions of a pair must
 * agree on order and count, or the fields behind a mismatch shift. txeUnpackDocumentRecord reads
 * the version as its first number and stores it in the document; the other version-dependent
 * readers get it as an argument.
 */
#include "text-engine/internal/txeFileRecords.h"

#include "text-engine/internal/txeWideText.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Attribute bits that txeUnpackDocumentRecord drops from the file's word, so that a saved caret or
// printing state does not come back with the document.
constexpr std::uint32_t kAttributesNotTaken = kTxeCaretOffFirst | kTxeCaretVisible | kTxePrinting | kTxeDeviceNotOwned;
constexpr std::int32_t kOldStyleValues = 16;
// This and the version limits below name the last version without the feature, since newer means
// greater than the limit: with kVersionTabSpacing at 7, version 8 is the first that holds a
// default tab spacing.
constexpr std::int32_t kVersionAllStyleValues = 0x100;
constexpr std::int32_t kVersionSmallCaps = 0xFFFF;
constexpr std::int32_t kVersionTabSpacing = 7;
constexpr std::int32_t kVersionSecondaryX = 9;
constexpr std::int32_t kVersionFontCode = 0xFF;
constexpr std::int32_t kDefaultFontCode = 3;
constexpr std::int32_t kWideNameBytes = 2 * (kTxeFontNameBytes + 1);
constexpr std::int32_t kSpecialCharacterBytes = kTxeSpecialCharacters * 4;
// Size of a mark's inline text. The reader keeps up to 63 bytes inline, which leaves room for a
// closing zero; longer texts go to longData.
constexpr std::int32_t kMarkInlineBytes = 64;
// The four 32-bit values of a tab.
constexpr std::int32_t kTabBytes = 16;

std::int16_t Short(txeFileWalker* walker)
{
    // The cast restores the sign whichever way the number was packed: 65535 and -1 both give -1.
    return static_cast<std::int16_t>(txeUnpackNumber(walker));
}

std::uint16_t UnsignedShort(txeFileWalker* walker)
{
    return static_cast<std::uint16_t>(txeUnpackNumber(walker));
}

void PackUnsigned(txeFileWalker* walker, std::uint16_t value)
{
    // The value is widened without a sign, so 0xFFFF goes out as 65535.
    txePackNumber(walker, kTxeShort, value);
}

void PackLong(txeFileWalker* walker, std::int32_t value)
{
    txePackNumber(walker, kTxeLong, value);
}

void PackLong(txeFileWalker* walker, std::uint32_t value)
{
    // Keeps the bit pattern: 0xFFFFFFFF is packed as -1, and UnsignedLong turns it back.
    txePackNumber(walker, kTxeLong, static_cast<std::int32_t>(value));
}

std::uint32_t UnsignedLong(txeFileWalker* walker)
{
    return static_cast<std::uint32_t>(txeUnpackNumber(walker));
}

// True when more than the item's end byte is left.
bool MoreThanEndLeft(const txeFileWalker* walker)
{
    // A pending repeat stands for numbers that are still to come, so it counts even when just the
    // end byte is left.
    return walker->repeatsLeft > 0 || walker->bytesLeft > 1;
}

void UnpackTabs(txeFileWalker* walker, std::int32_t version, txeParRecord* paragraph)
{
    const std::uint16_t count = UnsignedShort(walker);
    // The count is a 16-bit value, so the product below is at most 65535 * 16 = 1048560 and cannot
    // overflow.
    txeCheckCount(walker, count, kTabBytes);
    // The records of one table hold different numbers of tabs, so a record's even share of the table leaves its
    // tabs out: each reads its own on top, and the fields behind them stay in step.
    if (walker->sizeLimit != 0)
        walker->sizeLimit += count * kTabBytes;
    paragraph->tabCount = std::min<std::uint16_t>(count, kTxeMaximumTabs);
    for (std::int32_t index = 0; index < count; ++index) {
        txeTab tab{};
        tab.tabKind = txeUnpackNumber(walker);
        tab.tabPosition = txeUnpackNumber(walker);
        tab.tabLeader = txeUnpackNumber(walker);
        tab.tabRefCon = txeUnpackVersionedValue(walker, version);
        // Tabs beyond the record's room are read whole and dropped, so the fields behind them stay in step.
        if (index < kTxeMaximumTabs)
            paragraph->tabs[index] = tab;
    }
}

std::int32_t ZeroTerminatedLength(const std::uint8_t* bytes, std::int32_t capacity)
{
    // Without a zero the search ends at the capacity, so a completely filled buffer counts in
    // full.
    const auto* end = std::find(bytes, bytes + capacity, 0);
    return static_cast<std::int32_t>(end - bytes);
}

void PackLayoutArrays(txeFileWalker* walker, const txeLayoutRecord& layout)
{
    // array33 takes the last place because txeUnpackLayout reads arrays31 first and array33 after
    // it. A slot with no array, or an empty one, still writes an empty run, as the reader expects
    // a run for each slot.
    txeMemory arrays[7];
    std::copy(std::begin(layout.arrays31), std::end(layout.arrays31), arrays);
    arrays[6] = layout.array33;
    for (const txeMemory array : arrays) {
        if (array == kTxeNoMemory || txeGetMemorySize(array) == 0)
            txePackEmptyBytes(walker);
        else
            txePackArray(walker, array);
    }
}

void UnpackLayoutArray(txeFileWalker* walker, txeMemoryGlobals* memory, txeMemory* array)
{
    std::int32_t length = 0;
    // With no run to read, the layout keeps the array it had.
    if (!txePeekBytes(walker, &length))
        return;
    // The old array is given up before the length is looked at, so an empty run leaves the slot
    // without an array instead of with the old one.
    txeDisposeMemoryIfAny(*array);
    *array = kTxeNoMemory;
    if (length == 0) {
        // An empty run still has to be taken from the walker, or the next slot would meet it
        // again.
        txeUnpackBytes(walker, nullptr, 0);
        return;
    }
    *array = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::Yes);
    txeUnpackMemory(walker, *array);
}

} // namespace

std::int32_t txeUnpackVersionedValue(txeFileWalker* walker, std::int32_t version)
{
    // In this one version such a value is a run of four bytes, highest first, instead of a number:
    // 00 00 01 02 gives 258. Versions on either side of it use a plain number.
    if (version != kTxeVersionBytesWords)
        return txeUnpackNumber(walker);
    std::uint8_t bytes[4] = {};
    if (txeUnpackBytes(walker, bytes, 4) < 0)
        return 0;
    // The bytes are widened to unsigned before the shift, since a first byte of 0x80 or more
    // shifted by 24 would not fit a signed 32-bit value.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) << 24 |
                                     static_cast<std::uint32_t>(bytes[1]) << 16 |
                                     static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3]);
}

void txePackDocumentRecord(txeFileWalker* walker, const txeDocument& document)
{
    // The current version is written, not document.formatVersion, because the fields below follow
    // the current layout even when the document came from an older file.
    PackLong(walker, kTxeFileVersion);
    PackLong(walker, document.textEncoding);
    PackLong(walker, document.attributes);
    PackLong(walker, document.attributes2);
    // The link is a handle of this session; readers skip it.
    PackLong(walker, std::uint32_t{0});
    PackLong(walker, document.applicationValues[0]);
    PackLong(walker, document.applicationValues[1]);
    PackLong(walker, document.resolutionWord);
    PackLong(walker, document.tabBase);
    PackLong(walker, document.firstTextTop);
    PackLong(walker, document.lastBlockBottom);
    txePackValues(walker, document.scrollUnits, 4);
    PackLong(walker, document.horizontalScrollMask);
    PackLong(walker, document.verticalScrollMask);
    txePackValues(walker, &document.firstClickUnit.start, 1);
    txePackValues(walker, &document.firstClickUnit.end, 1);
    txePackValues(walker, &document.lastClickUnit.start, 1);
    txePackValues(walker, &document.lastClickUnit.end, 1);
    txePackLongPoint(walker, document.scrollPosition);
    PackLong(walker, document.scaling.originV);
    PackLong(walker, document.scaling.originH);
    PackLong(walker, document.scaleFactor);
    txePackLongRect(walker, document.extent);
    txePackColor(walker, document.backgroundColor);
    txePackLongPoint(walker, document.device.origin);
    PackLong(walker, document.lastSystemDirection);
    PackLong(walker, document.documentWord6);
    PackLong(walker, document.lastEmbeddedObject);
    PackLong(walker, document.documentWord8);
    txePackLongPoint(walker, document.visibleAreaOrigin);
    PackLong(walker, document.anchorOffset);
    txePackNumber(walker, kTxeShort, static_cast<std::int32_t>(document.documentWord10));
}

void txeUnpackDocumentRecord(txeFileWalker* walker, txeDocument* document)
{
    // The version has to be read first, as it decides which of the numbers behind it are there.
    const std::int32_t version = txeUnpackNumber(walker);
    document->formatVersion = version;
    document->textEncoding = UnsignedLong(walker);
    const std::uint32_t attributes = UnsignedLong(walker);
    // Three parts make up the new word: the document's own kTxeDeviceNotOwned bit, kTxeReading,
    // and the file's bits without those in kAttributesNotTaken. Other bits the document had before
    // are replaced.
    document->attributes = (document->attributes & kTxeDeviceNotOwned) | kTxeReading |
        (attributes & ~kAttributesNotTaken);
    if (version > kTxeVersionSecondAttributes)
        document->attributes2 = UnsignedLong(walker);
    if (version > kTxeVersionLinks) {
        // A link is a handle of this session: the one in the file names nothing here.
        static_cast<void>(txeUnpackNumber(walker));
        // A document without an owner link is linked to itself; a link that is already set stays.
        if (document->ownerLink == kTxeNoMemory)
            document->ownerLink = document->self;
        document->applicationValues[0] = UnsignedLong(walker);
        document->applicationValues[1] = UnsignedLong(walker);
    }
    document->resolutionWord = UnsignedLong(walker);
    document->tabBase = txeUnpackNumber(walker);
    document->firstTextTop = txeUnpackNumber(walker);
    document->lastBlockBottom = txeUnpackNumber(walker);
    txeUnpackValues(walker, document->scrollUnits, 4);
    document->horizontalScrollMask = txeUnpackNumber(walker);
    document->verticalScrollMask = txeUnpackNumber(walker);
    document->firstClickUnit.start = txeUnpackNumber(walker);
    document->firstClickUnit.end = txeUnpackNumber(walker);
    document->lastClickUnit.start = txeUnpackNumber(walker);
    document->lastClickUnit.end = txeUnpackNumber(walker);
    txeUnpackLongPoint(walker, &document->scrollPosition);
    // Relies on the attributes taken above: unless kTxeOriginFixed is set, the drawing origin
    // follows the scroll position just read.
    if (!(document->attributes & kTxeOriginFixed))
        document->drawingOrigin = document->scrollPosition;
    document->scaling.originV = txeUnpackNumber(walker);
    document->scaling.originH = txeUnpackNumber(walker);
    // One number in the file feeds both fields, which keeps the scaling record in step with
    // scaleFactor.
    document->scaleFactor = document->scaling.factor = txeUnpackNumber(walker);
    txeUnpackLongRect(walker, &document->extent);
    // The colour and the device origin are optional: when just the end byte is left at this point,
    // the document keeps its own values.
    if (MoreThanEndLeft(walker)) {
        txeUnpackColor(walker, &document->backgroundColor);
        txeUnpackLongPoint(walker, &document->device.origin);
    }
    document->lastSystemDirection = txeUnpackNumber(walker);
    document->documentWord6 = UnsignedLong(walker);
    document->lastEmbeddedObject = txeUnpackNumber(walker);
    document->documentWord8 = UnsignedLong(walker);
    txeUnpackLongPoint(walker, &document->visibleAreaOrigin);
    document->anchorOffset = txeUnpackNumber(walker);
    // Older versions hold one more number here; it is read and dropped so that documentWord10 does
    // not pick it up.
    if (version < kTxeVersionNoExtraNumber)
        static_cast<void>(txeUnpackNumber(walker));
    document->documentWord10 = UnsignedLong(walker);
}

void txePackBlock(txeFileWalker* walker, const txeTextBlock& block, bool needsLayout)
{
    PackLong(walker, block.start);
    PackLong(walker, block.end);
    // kTxeBlockSplitRefused stays out of the file, and needsLayout adds kTxeBlockRebuildAll, so
    // the block is marked for rebuilding when it is read back. The block in memory is not changed.
    PackUnsigned(walker, static_cast<std::uint16_t>((block.flags & ~kTxeBlockSplitRefused) |
                                                 (needsLayout ? kTxeBlockRebuildAll : 0)));
    PackLong(walker, block.linesBefore);
    PackUnsigned(walker, block.lineCount);
    PackLong(walker, block.paragraphsBefore);
    PackUnsigned(walker, block.paragraphCount);
    PackLong(walker, block.blockWord3);
    txePackLongRect(walker, block.bounds);
    txePackLineRecord(walker, block.lastLineCopy);
    // A placeholder that txeUnpackBlock reads and drops for versions past kTxeVersionBlockTrailer;
    // without it, whatever follows the block would lose its first number.
    PackLong(walker, 0);
}

void txeUnpackBlock(txeFileWalker* walker, std::int32_t version, txeTextBlock* block)
{
    block->start = txeUnpackNumber(walker);
    block->end = txeUnpackNumber(walker);
    block->flags = UnsignedShort(walker);
    block->linesBefore = txeUnpackNumber(walker);
    block->lineCount = UnsignedShort(walker);
    block->paragraphsBefore = txeUnpackNumber(walker);
    block->paragraphCount = UnsignedShort(walker);
    block->blockWord3 = txeUnpackVersionedValue(walker, version);
    txeUnpackLongRect(walker, &block->bounds);
    txeUnpackLineRecord(walker, &block->lastLineCopy);
    if (version > kTxeVersionBlockTrailer)
        static_cast<void>(txeUnpackNumber(walker));
}

void txePackStyle(txeFileWalker* walker, const txeStyleRecord& style)
{
    txePackNumber(walker, kTxeShort, style.fontIndex);
    for (const std::int16_t value :
         {style.clusterExtra, style.styleClass, style.ascent, style.descent, style.leading, style.shiftUnit})
        txePackNumber(walker, kTxeShort, value);
    PackLong(walker, style.styleFlags);
    PackLong(walker, style.styleSheetId);
    txePackColor(walker, style.textColor);
    txePackColor(walker, style.backColor);
    // The list order is the file order. styleAux13, styleAux15 and useCount close it, although
    // txeUnpackStyle reads them on their own, because the first depends on the version and the
    // second changes its form with it.
    for (const std::int32_t value :
         {style.styleAux9, style.pointSize, style.scaledWidth, style.faceExtraWidth, style.scaledValue1,
          style.scaledValue2, style.spaceExtra, style.charExtra, style.styleAux10, style.styleAux11,
          style.styleAux12, style.styleAux13, style.styleAux15, style.useCount})
        PackLong(walker, value);
    for (const std::uint32_t word : style.refWords)
        PackLong(walker, word);
    txePackValues(walker, style.styleValues, 32);
    PackLong(walker, style.smallCapsIndex);
    PackLong(walker, style.styleAux14);
    for (const std::int16_t value : {style.adornmentStyle, style.zigzagMark, style.styleAux6})
        txePackNumber(walker, kTxeShort, value);
    PackLong(walker, style.styleAux7);
}

void txeUnpackStyle(txeFileWalker* walker, std::int32_t version, txeStyleRecord* style)
{
    style->fontIndex = Short(walker);
    for (std::int16_t* value :
         {&style->clusterExtra, &style->styleClass, &style->ascent, &style->descent, &style->leading, &style->shiftUnit})
        *value = Short(walker);
    style->styleFlags = UnsignedLong(walker);
    style->styleSheetId = txeUnpackNumber(walker);
    txeUnpackColor(walker, &style->textColor);
    txeUnpackColor(walker, &style->backColor);
    // Up to this version the face bits are a word of their own at this place. txePackStyle does
    // not write them, so newer files go straight on to the numbers.
    if (version <= kTxeVersionSecondAttributes)
        style->faceBits = UnsignedLong(walker);
    for (std::int32_t* value :
         {&style->styleAux9, &style->pointSize, &style->scaledWidth, &style->faceExtraWidth, &style->scaledValue1,
          &style->scaledValue2, &style->spaceExtra, &style->charExtra, &style->styleAux10, &style->styleAux11,
          &style->styleAux12})
        *value = txeUnpackNumber(walker);
    // These older records hold the style flags a second time, and this later value replaces the
    // one read above. Leaving it unread would shift the fields behind it.
    if (version <= kTxeVersionSecondAttributes)
        style->styleFlags = UnsignedLong(walker);
    if (version > kTxeVersionStyleAux13)
        style->styleAux13 = txeUnpackNumber(walker);
    style->styleAux15 = txeUnpackVersionedValue(walker, version);
    style->useCount = txeUnpackNumber(walker);
    for (std::uint32_t& word : style->refWords)
        word = UnsignedLong(walker);
    // Version 0x100 and older store 16 values, so entries 16 to 31 keep what the record held; from
    // 0x101 on, 32 are read.
    txeUnpackValues(walker, style->styleValues, version <= kVersionAllStyleValues ? kOldStyleValues : 32);
    if (version > kVersionSmallCaps)
        style->smallCapsIndex = txeUnpackNumber(walker);
    if (version > kTxeVersionLinks) {
        style->styleAux14 = txeUnpackNumber(walker);
        for (std::int16_t* value : {&style->adornmentStyle, &style->zigzagMark, &style->styleAux6})
            *value = Short(walker);
    }
    if (version > kTxeVersionLastAux)
        style->styleAux7 = txeUnpackNumber(walker);
}

void txePackParagraph(txeFileWalker* walker, const txeParRecord& paragraph)
{
    txePackNumber(walker, kTxeShort, paragraph.alignment);
    txePackNumber(walker, kTxeShort, paragraph.writingDirection);
    txePackNumber(walker, kTxeShort, paragraph.parStyleSheetId);
    // exactLineHeight sits between minimumLineHeight and spaceBefore, which is why
    // txeUnpackParagraph breaks its list there to test the version.
    for (const std::int32_t value :
         {paragraph.leftIndent, paragraph.rightIndent, paragraph.firstIndent, paragraph.lineSpacing, paragraph.leading,
          paragraph.minimumLineHeight, paragraph.exactLineHeight, paragraph.spaceBefore, paragraph.spaceAfter,
          paragraph.extraLeftIndent, paragraph.extraRightIndent, paragraph.parAux13, paragraph.parAux14,
          paragraph.parAux15, paragraph.parAux16})
        PackLong(walker, value);
    txePackNumber(walker, kTxeShort, paragraph.parAux5);
    PackLong(walker, paragraph.parAux18);
    PackLong(walker, paragraph.useCount);
    txePackValues(walker, paragraph.parWords, 8);
    // The limit applies to the written count as well as to the loop, so the count matches the tabs
    // that follow and the array is not read past kTxeMaximumTabs.
    const std::uint16_t tabCount = std::min<std::uint16_t>(paragraph.tabCount, kTxeMaximumTabs);
    PackUnsigned(walker, tabCount);
    for (std::int32_t index = 0; index < tabCount; ++index) {
        const txeTab& tab = paragraph.tabs[index];
        for (const std::int32_t value : {tab.tabKind, tab.tabPosition, tab.tabLeader, tab.tabRefCon})
            PackLong(walker, value);
    }
    // From here on the reader takes the fields under version tests, so their order must stay that
    // of the tests at the end of txeUnpackParagraph.
    PackLong(walker, paragraph.defaultTabSpacing);
    PackUnsigned(walker, paragraph.parFlags);
    PackLong(walker, paragraph.parAux17);
    for (const std::int16_t value : {paragraph.parAux2, paragraph.parAux3, paragraph.parAux4})
        txePackNumber(walker, kTxeShort, value);
    PackLong(walker, paragraph.parAux6);
}

void txeUnpackParagraph(txeFileWalker* walker, std::int32_t version, txeParRecord* paragraph)
{
    paragraph->alignment = Short(walker);
    paragraph->writingDirection = Short(walker);
    paragraph->parStyleSheetId = txeUnpackNumber(walker);
    for (std::int32_t* value : {&paragraph->leftIndent, &paragraph->rightIndent, &paragraph->firstIndent,
                                &paragraph->lineSpacing, &paragraph->leading, &paragraph->minimumLineHeight}) {
        *value = txeUnpackNumber(walker);
    }
    if (version > kTxeVersionSecondAttributes)
        paragraph->exactLineHeight = txeUnpackNumber(walker);
    for (std::int32_t* value :
         {&paragraph->spaceBefore, &paragraph->spaceAfter, &paragraph->extraLeftIndent, &paragraph->extraRightIndent,
          &paragraph->parAux13, &paragraph->parAux14, &paragraph->parAux15, &paragraph->parAux16})
        *value = txeUnpackNumber(walker);
    if (version > kTxeVersionLinks)
        paragraph->parAux5 = Short(walker);
    paragraph->parAux18 = txeUnpackVersionedValue(walker, version);
    paragraph->useCount = txeUnpackNumber(walker);
    txeUnpackValues(walker, paragraph->parWords, 8);
    // The number of tabs varies, so the fields behind them can be reached just by reading the tabs
    // through, including those that are dropped.
    UnpackTabs(walker, version, paragraph);
    if (version > kVersionTabSpacing)
        paragraph->defaultTabSpacing = txeUnpackNumber(walker);
    if (version > kTxeVersionBytesWords)
        paragraph->parFlags = UnsignedShort(walker);
    if (version > kTxeVersionLinks) {
        paragraph->parAux17 = txeUnpackNumber(walker);
        for (std::int16_t* value : {&paragraph->parAux2, &paragraph->parAux3, &paragraph->parAux4})
            *value = Short(walker);
    }
    if (version > kTxeVersionLastAux)
        paragraph->parAux6 = txeUnpackNumber(walker);
}

void txePackFont(txeFileWalker* walker, const txeFontRecord& font)
{
    const bool hasCode = font.fontFlags & kTxeFontHasCode;
    // Both names go out at their full fixed size, not up to the first zero, which is the size
    // txeUnpackName asks for when names are narrow.
    txePackBytes(walker, font.fontName, kTxeFontNameBytes);
    txePackBytes(walker, font.altFontName, kTxeFontNameBytes);
    // Which stand-in family drew a missing font is worked out again from the fonts installed where the file is read.
    PackUnsigned(walker, static_cast<std::uint16_t>(font.fontFlags & ~(kTxeFontDefaultFamily | kTxeFontKeptFamily)));
    txePackNumber(walker, kTxeShort, font.fontAux1);
    txePackNumber(walker, kTxeShort, font.fontFamily);
    txePackNumber(walker, kTxeShort, font.scriptClass);
    PackLong(walker, font.fontAux2);
    // A font with a code and a non-zero kTxeFontAltValue word writes that word in place of
    // fontValue. The word itself is written again with fontWords, so a reader of a current file
    // finds it in both places.
    PackLong(walker,
             hasCode && font.fontWords[kTxeFontAltValue] != 0 ? font.fontWords[kTxeFontAltValue] : font.fontValue);
    PackLong(walker, font.fontAux3);
    txePackValues(walker, font.fontWords, 8);
    // Without kTxeFontHasCode the file gets code 3, whatever fontCode holds in memory.
    PackLong(walker, hasCode ? font.fontCode : kDefaultFontCode);
    txePackNumber(walker, kTxeShort, font.fontFamilyAlt);
}

void txeUnpackName(txeFileWalker* walker, bool wideNames, std::uint8_t name[kTxeFontNameBytes])
{
    if (!wideNames) {
        txeUnpackBytes(walker, name, kTxeFontNameBytes);
        return;
    }
    std::uint8_t wide[kWideNameBytes] = {};
    const std::int32_t length = txeUnpackBytes(walker, wide, kWideNameBytes);
    // A failed read leaves the name as it was.
    if (length < 0)
        return;
    // Starts as zeros, so a short name is followed by zeros when the whole field is copied and
    // nothing of the old name remains.
    std::uint8_t narrow[kWideNameBytes / 2] = {};
    // Half the byte length is the number of characters, and the limit keeps a longer reported
    // length inside the buffer. An odd length such as 13 gives 6 characters and drops the last
    // byte.
    txeNarrowText(wide, narrow, nullptr, std::min(length, kWideNameBytes) / 2);
    std::memcpy(name, narrow, kTxeFontNameBytes);
}

void txeUnpackFont(txeFileWalker* walker, std::int32_t version, bool wideNames, txeFontRecord* font)
{
    txeUnpackName(walker, wideNames, font->fontName);
    if (version > kTxeVersionAltFontName)
        txeUnpackName(walker, wideNames, font->altFontName);
    font->fontFlags = UnsignedShort(walker);
    font->fontAux1 = Short(walker);
    font->fontFamily = Short(walker);
    font->scriptClass = Short(walker);
    // txePackFont writes this as a long, but the reader keeps the low 16 bits, with their sign.
    if (version > kTxeVersionLinks)
        font->fontAux2 = static_cast<std::int16_t>(txeUnpackNumber(walker));
    font->fontValue = txeUnpackNumber(walker);
    font->fontAux3 = txeUnpackVersionedValue(walker, version);
    txeUnpackValues(walker, font->fontWords, 8);
    // Version 0xFF and older have neither field. Their fonts get kTxeOwnEncoding and a zero
    // fontFamilyAlt, and lose the kTxeFontDefaultFamily bit that the stored flags may carry.
    if (version > kVersionFontCode) {
        font->fontCode = txeUnpackNumber(walker);
        font->fontFamilyAlt = Short(walker);
    } else {
        font->fontFamilyAlt = 0;
        font->fontCode = static_cast<std::int32_t>(kTxeOwnEncoding);
        font->fontFlags &= static_cast<std::uint16_t>(~kTxeFontDefaultFamily);
    }
    // Has to follow the branches above, which settle the code. The mask ignores the code's low
    // byte and its top four bits: with code 3 a fontValue of 0x1234 becomes 0x34, while code 0x100
    // leaves it whole.
    if (version <= kTxeVersionBlockTrailer && (font->fontCode & 0x0FFFFF00) == 0)
        font->fontValue &= 0xFF;
}

void txePackSelectionPoint(txeFileWalker* walker, const txeSelectionPoint& point)
{
    PackLong(walker, point.offset);
    PackLong(walker, point.unitStart);
    PackLong(walker, point.unitEnd);
    txePackLongPoint(walker, point.savedPoint);
    PackUnsigned(walker, point.lineIndex);
    PackLong(walker, point.primaryX);
    PackLong(walker, point.secondaryX);
    PackUnsigned(walker, point.flags);
}

void txeUnpackSelectionPoint(txeFileWalker* walker, std::int32_t version, txeSelectionPoint* point)
{
    point->offset = txeUnpackNumber(walker);
    point->unitStart = txeUnpackNumber(walker);
    point->unitEnd = txeUnpackNumber(walker);
    txeUnpackLongPoint(walker, &point->savedPoint);
    point->lineIndex = UnsignedShort(walker);
    point->primaryX = txeUnpackNumber(walker);
    // Files up to version 9 hold one position, which then serves for both; primaryX must therefore
    // be read first.
    point->secondaryX = version > kVersionSecondaryX ? txeUnpackNumber(walker) : point->primaryX;
    point->flags = UnsignedShort(walker);
}

void txePackLayout(txeFileWalker* walker, const txeLayoutRecord& layout)
{
    PackLong(walker, layout.layoutFlags);
    txePackNumber(walker, kTxeShort, layout.short3);
    PackLong(walker, layout.word7);
    txePackLongPoint(walker, layout.pageGap);
    txePackLongRect(walker, layout.rects11to13[0]);
    txePackLongRect(walker, layout.rects11to13[1]);
    PackUnsigned(walker, layout.short6);
    PackLong(walker, layout.word36);
    txePackValues(walker, layout.words35, 8);
    PackLong(walker, layout.word14);
    txePackNumber(walker, kTxeShort, layout.orphanMinimum);
    txePackNumber(walker, kTxeShort, layout.widowMinimum);

    // The reader stops before this field for versions up to kTxeVersionLinks, so a field inserted
    // above this point would shift the reading of those older files.
    PackLong(walker, layout.word2);
    txePackNumber(walker, kTxeShort, layout.viewInset);
    txePackNumber(walker, kTxeShort, layout.short5);
    txePackLongRect(walker, layout.rects11to13[2]);
    txePackValues(walker, layout.shorts15to17, 3);
    // Byte fields travel as short numbers, and the reader narrows them back to 8 bits.
    txePackNumber(walker, kTxeShort, layout.byte18);
    txePackNumber(walker, kTxeShort, layout.byte19);
    txePackLongPoint(walker, layout.point20);
    PackLong(walker, layout.word21);
    txePackValues(walker, layout.shorts22, 4);
    PackLong(walker, layout.word23);
    PackLong(walker, layout.word24);
    txePackNumber(walker, kTxeShort, layout.byte25);
    txePackNumber(walker, kTxeShort, layout.byte26);
    txePackNumber(walker, kTxeShort, layout.short27);
    PackLong(walker, layout.word28);
    PackLong(walker, layout.word29);
    for (const txePoint& point : layout.points30)
        txePackLongPoint(walker, point);

    // The reader's second stopping point: files up to kTxeVersionLayoutArrays end the layout
    // before this field.
    PackLong(walker, layout.word32);
    txePackValues(walker, layout.words34, 7);
    PackLayoutArrays(walker, layout);
}

void txeUnpackLayout(txeFileWalker* walker, std::int32_t version, txeMemoryGlobals* memory,
                     txeLayoutRecord* layout)
{
    layout->layoutFlags = UnsignedLong(walker);
    layout->short3 = Short(walker);
    layout->word7 = txeUnpackNumber(walker);
    txeUnpackLongPoint(walker, &layout->pageGap);
    txeUnpackLongRect(walker, &layout->rects11to13[0]);
    txeUnpackLongRect(walker, &layout->rects11to13[1]);
    layout->short6 = UnsignedShort(walker);
    layout->word36 = txeUnpackNumber(walker);
    txeUnpackValues(walker, layout->words35, 8);
    layout->word14 = txeUnpackNumber(walker);
    layout->orphanMinimum = Short(walker);
    layout->widowMinimum = Short(walker);
    // Older records end here, and reading on would take numbers that belong to whatever comes
    // next.
    if (version <= kTxeVersionLinks)
        return;
    layout->word2 = txeUnpackNumber(walker);
    layout->viewInset = Short(walker);
    layout->short5 = Short(walker);
    txeUnpackLongRect(walker, &layout->rects11to13[2]);
    txeUnpackValues(walker, layout->shorts15to17, 3);
    layout->byte18 = static_cast<std::uint8_t>(txeUnpackNumber(walker));
    layout->byte19 = static_cast<std::uint8_t>(txeUnpackNumber(walker));
    txeUnpackLongPoint(walker, &layout->point20);
    layout->word21 = txeUnpackNumber(walker);
    txeUnpackValues(walker, layout->shorts22, 4);
    layout->word23 = txeUnpackNumber(walker);
    layout->word24 = txeUnpackNumber(walker);
    layout->byte25 = static_cast<std::uint8_t>(txeUnpackNumber(walker));
    layout->byte26 = static_cast<std::uint8_t>(txeUnpackNumber(walker));
    layout->short27 = Short(walker);
    layout->word28 = txeUnpackNumber(walker);
    layout->word29 = txeUnpackNumber(walker);
    for (txePoint& point : layout->points30)
        txeUnpackLongPoint(walker, &point);
    // On this path the layout's arrays are left alone: nothing is disposed of or allocated.
    if (version <= kTxeVersionLayoutArrays)
        return;
    layout->word32 = txeUnpackNumber(walker);
    txeUnpackValues(walker, layout->words34, 7);
    // The call may dispose of the array in the slot, so the layout passed in must hold an array of
    // its own or kTxeNoMemory there, not leftover bytes.
    for (txeMemory& array : layout->arrays31)
        UnpackLayoutArray(walker, memory, &array);
    UnpackLayoutArray(walker, memory, &layout->array33);
}

void txePackSettings(txeFileWalker* walker, const txeGlobals& globals)
{
    // Neither this function nor txeUnpackSettings knows a version, so both must keep exactly these
    // four parts in this order.
    txePackValues(walker, globals.characterCodes, kTxeCharacterCodes);
    txePackBytes(walker, globals.specialCharacters, kSpecialCharacterBytes);
    txePackColor(walker, globals.defaultBackground);
    txePackColor(walker, globals.defaultColor);
}

void txeUnpackSettings(txeFileWalker* walker, txeGlobals* globals)
{
    txeUnpackValues(walker, globals->characterCodes, kTxeCharacterCodes);
    txeUnpackBytes(walker, globals->specialCharacters, kSpecialCharacterBytes);
    txeUnpackColor(walker, &globals->defaultBackground);
    txeUnpackColor(walker, &globals->defaultColor);
}

bool txeSettingsEqual(const txeGlobals& a, const txeGlobals& b)
{
    // Compares the same four parts that txePackSettings writes. A setting added there has to be
    // added here too, or a difference in it would go unnoticed.
    return std::equal(std::begin(a.characterCodes), std::end(a.characterCodes), std::begin(b.characterCodes)) &&
        std::memcmp(a.specialCharacters, b.specialCharacters, kSpecialCharacterBytes) == 0 &&
        a.defaultBackground == b.defaultBackground && a.defaultColor == b.defaultColor;
}

void txePackMark(txeFileWalker* walker, const txeMarkRecord& mark)
{
    PackLong(walker, mark.start);
    PackLong(walker, mark.end);
    txePackNumber(walker, kTxeShort, mark.currentValue);
    txePackValues(walker, mark.stateValues, 3);
    // longData takes precedence: when it is set, the inline text is not written.
    if (mark.longData != kTxeNoMemory) {
        txeMemoryUse<std::uint8_t> data(mark.longData);
        // Measured up to the first zero, not by the size of the memory: an array of 65 bytes with
        // 64 characters and a zero is written as 64 bytes.
        const std::int32_t length = ZeroTerminatedLength(data.get(), txeGetMemorySize(mark.longData));
        PackLong(walker, length);
        txePackBytes(walker, data.get(), length);
        return;
    }
    const std::int32_t length = ZeroTerminatedLength(mark.inlineData, kMarkInlineBytes);
    PackLong(walker, length);
    txePackBytes(walker, mark.inlineData, length);
}

void txeUnpackMark(txeFileWalker* walker, txeMemoryGlobals* memory, txeMarkRecord* mark)
{
    mark->start = txeUnpackNumber(walker);
    mark->end = txeUnpackNumber(walker);
    mark->currentValue = Short(walker);
    txeUnpackValues(walker, mark->stateValues, 3);
    static_cast<void>(txeUnpackNumber(walker));
    // The token's own length is what the data holds; the declared length is only its echo.
    std::int32_t length = 0;
    // Without a run both text fields of the mark stay as they are.
    if (!txePeekBytes(walker, &length))
        return;
    // A text of 63 bytes stays inline. One of 64, which txePackMark writes from a completely
    // filled inline field, comes back in longData.
    if (length < kMarkInlineBytes) {
        txeUnpackBytes(walker, mark->inlineData, length);
        return;
    }
    // One cleared byte more than the text, so that ZeroTerminatedLength finds a closing zero when
    // the mark is packed again: 64 bytes of text get an array of 65.
    mark->longData = txeAllocMemory(memory, 1, length + 1, 0, txeClearRecords::Yes);
    txeMemoryUse<std::uint8_t> data(mark->longData);
    txeUnpackBytes(walker, data.get(), length);
}
