/*
 * Packs the parts of a document into file items, one kind of item per key, and reads them back.
 * Writing goes from txeStdWriteHandler through PackKey to a packer for the key, and a part held
 * back by a flag leaves its item empty. Reading goes from txeStdReadHandler past SkippedOnRead to
 * ReadKey, which unpacks into the document. The run, style, paragraph and font packers rebuild
 * their index maps from the document, so it must not change between those items. The blocks item
 * has to be read before the text and line items, because ReadBlocks throws away the arrays they
 * fill.
 */
#include "text-engine/internal/txeStdFileHandlers.h"

#include "text-engine/internal/txeFileRecords.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMarks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Sizes as packed in the file, not those of the structures in memory. A run is a 4-byte start and
// a 2-byte index, so 6; a rectangle is four 4-byte numbers, so 16. The readers hold a count from
// the file against these before they resize an array.
constexpr std::int32_t kBlockRecordBytes = 68;
constexpr std::int32_t kLineRecordBytes = 26;
constexpr std::int32_t kRunBytes = 6;
constexpr std::int32_t kRectBytes = 16;
constexpr std::int32_t kPairBytes = 8;
constexpr std::int32_t kValueBytes = 4;
// Records of older versions are shorter; each holds at least one number.
constexpr std::int32_t kLeastRecordBytes = 2;
constexpr std::int32_t kPointRecordBytes = 28;
constexpr std::int32_t kMarkRecordBytes = 20;
constexpr std::int32_t kNameEntryBytes = 64;
// With 65534 records the highest index is 65533, which still fits the 16-bit index of a run.
constexpr std::int32_t kMostRecords = 65534;
constexpr std::int32_t kOldUseCountVersion = 0x10010;
constexpr std::int32_t kStyleRecordSizeOfOldFiles = 190;
// The two bytes of the Unicode byte-order mark. This one first means big-endian units, the other
// one first little-endian.
constexpr std::uint8_t kWideMarkHigh = 0xFE;
constexpr std::uint8_t kWideMarkLow = 0xFF;
constexpr std::uint8_t kUnmappedCharacter = '?';

// New indexes of the records that are written, -1 for those left out.
using IndexMap = std::vector<std::int32_t>;

// Numbers the kept records in table order, so the written table closes up without gaps: kept, left
// out, kept gives 0, -1, 1.
IndexMap MapKept(const std::vector<bool>& kept)
{
    IndexMap map(kept.size(), -1);
    std::int32_t next = 0;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (kept[index])
            map[index] = next++;
    }
    return map;
}

// Marks the records that the runs name. The last entry of the array is not looked at, so a record
// named just there is not kept on its account. An index beyond the table is passed over, which
// keeps the write inside the vector.
void MarkRunsUsed(txeMemory runs, std::vector<bool>* used)
{
    const std::int32_t count = txeGetRecordCount(runs);
    txeMemoryUse<txeRun> entries(runs);
    for (std::int32_t index = 0; index + 1 < count; ++index) {
        if (entries[index].runIndex < used->size())
            (*used)[entries[index].runIndex] = true;
    }
}

// Records flagged not to be saved are left out unless something written refers to them.
IndexMap StyleMap(const txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    std::vector<bool> kept(static_cast<std::size_t>(count), false);
    MarkRunsUsed(document->styleRuns, &kept);
    // The insertion style is written at the head of the styles item even when no run uses it, so
    // its record has to be kept for the index to name something.
    if (document->insertionStyle < count)
        kept[document->insertionStyle] = true;
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        if (!(styles[index].styleFlags & kTxeStyleNotSaved))
            kept[static_cast<std::size_t>(index)] = true;
    }
    // A style names its small-caps style by index, so a kept style brings that one along even if
    // its own flag says not to save it. An index of 0 or less counts as no link.
    for (std::int32_t index = 0; index < count; ++index) {
        const std::int32_t smallCaps = styles[index].smallCapsIndex;
        if (kept[static_cast<std::size_t>(index)] && smallCaps > 0 && smallCaps < count)
            kept[static_cast<std::size_t>(smallCaps)] = true;
    }
    return MapKept(kept);
}

// Decides by run use and the not-saved flag alone; there is no second pass for links between
// records as in StyleMap.
IndexMap ParMap(const txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->paragraphs);
    std::vector<bool> kept(static_cast<std::size_t>(count), false);
    MarkRunsUsed(document->paragraphRuns, &kept);
    txeMemoryUse<txeParRecord> paragraphs(document->paragraphs);
    for (std::int32_t index = 0; index < count; ++index) {
        if (!(paragraphs[index].parFlags & kTxeParNotSaved))
            kept[static_cast<std::size_t>(index)] = true;
    }
    return MapKept(kept);
}

// Keeps a font when a style that will be written names it, or when its own flag lets it be saved.
// It starts from StyleMap rather than from the whole style table, so a style that is left out does
// not hold on to its font.
IndexMap FontMap(const txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->fonts);
    std::vector<bool> kept(static_cast<std::size_t>(count), false);
    const IndexMap styles = StyleMap(document);
    {
        txeMemoryUse<txeStyleRecord> records(document->styles);
        for (std::size_t index = 0; index < styles.size(); ++index) {
            const std::int32_t font = records[static_cast<std::int32_t>(index)].fontIndex;
            if (styles[index] >= 0 && font >= 0 && font < count)
                kept[static_cast<std::size_t>(font)] = true;
        }
    }
    txeMemoryUse<txeFontRecord> fonts(document->fonts);
    for (std::int32_t index = 0; index < count; ++index) {
        if (!(fonts[index].fontFlags & kTxeFontNotSaved))
            kept[static_cast<std::size_t>(index)] = true;
    }
    return MapKept(kept);
}

// An index outside the map, or one whose record is left out, comes back unchanged. With the map 0,
// -1, 1 the index 2 becomes 1, while 7 stays 7 and a negative index stays as it is.
std::int32_t Remapped(const IndexMap& map, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < map.size() && map[static_cast<std::size_t>(index)] >= 0
        ? map[static_cast<std::size_t>(index)]
        : index;
}

// This count becomes the item's parameter, and ReadTable divides the item's bytes by it to get
// each record's share. It therefore has to equal the number of records the packers write, which is
// why they test the same map entries for being 0 or more.
std::int32_t KeptCount(const IndexMap& map)
{
    return static_cast<std::int32_t>(std::count_if(map.begin(), map.end(), [](std::int32_t i) { return i >= 0; }));
}

// One item's packing: the buffer starts empty and stays empty when nothing is packed.
class ItemPacker {
public:
    explicit ItemPacker(txeMemory buffer) : mBuffer(buffer)
    {
        txeSetMemorySize(buffer, 0);
        txeInitFileWalker(&mWalker, 0, buffer);
    }
    ~ItemPacker() { txeEndFileWalker(&mWalker); }
    // A copy would end the same walker a second time in its destructor.
    ItemPacker(const ItemPacker&) = delete;
    ItemPacker& operator=(const ItemPacker&) = delete;

    txeFileWalker* operator->() { return &mWalker; }
    txeFileWalker* get() { return &mWalker; }
    // The size reported to the progress hook.
    std::int32_t Finish()
    {
        // The walker's use of the buffer is let go before the buffer is resized and taken again
        // afterwards. The cursor is fetched anew because the memory may have moved, and the
        // destructor then finds the walker with a use to end, as on the other path.
        if (mWalker.position == 0) {
            txeUnuseMemory(mBuffer);
            txeSetMemorySize(mBuffer, 0);
            mWalker.cursor = static_cast<std::uint8_t*>(txeRecordPointer(mBuffer, 0, txeBeginUse::Yes));
            return 0;
        }
        txeFinishItemData(&mWalker);
        return mWalker.position;
    }

private:
    txeMemory mBuffer;
    txeFileWalker mWalker{};
};

// Writes all the runs, the last entry included, and hands their count out through the parameter
// rather than in the item's bytes. The map turns table indexes into those of the written table; a
// null map, as for the third runs, leaves the indexes as they are.
void PackRuns(txeFileWalker* walker, txeMemory runs, const IndexMap* map, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(runs);
    *parameter = count;
    txeMemoryUse<txeRun> entries(runs);
    for (std::int32_t index = 0; index < count; ++index) {
        txePackNumber(walker, kTxeLong, entries[index].runStart);
        const std::int32_t record = map ? Remapped(*map, entries[index].runIndex) : entries[index].runIndex;
        txePackNumber(walker, kTxeShort, static_cast<std::uint16_t>(record));
    }
}

void PackShape(txeFileWalker* walker, txeMemory shape, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(shape);
    *parameter = count;
    txeMemoryUse<txeRect> rects(shape);
    for (std::int32_t index = 0; index < count; ++index)
        txePackLongRect(walker, rects[index]);
}

void PackValues(txeFileWalker* walker, txeMemory values, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(values);
    *parameter = count;
    txeMemoryUse<std::int32_t> entries(values);
    txePackValues(walker, entries.get(), count);
}

// Writes the insertion style, then the kept styles in table order, so that each lands at the
// position its new index names. The work is done on a copy of each record: renumbering and
// swapping the object reference must not reach the table the document goes on using.
void PackStyles(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const IndexMap styles = StyleMap(document);
    const IndexMap fonts = FontMap(document);
    const std::uint16_t insertion = document->insertionStyle;
    // The value for no record is not an index, so it goes to the file as it stands instead of
    // through the map.
    txePackNumber(walker, kTxeShort,
                  insertion == kTxeNoRecord ? insertion : static_cast<std::uint16_t>(Remapped(styles, insertion)));
    *parameter = KeptCount(styles);
    for (std::size_t index = 0; index < styles.size(); ++index) {
        if (styles[index] < 0)
            continue;
        txeStyleRecord copy;
        txeGetRecord(document->styles, static_cast<std::int32_t>(index), &copy);
        // The style's own procedure runs before the indexes change, so it sees the copy with the
        // numbering that the document's tables still use.
        copy.styleProcs.beforeSave(document, &copy, 0);
        copy.fontIndex = static_cast<std::int16_t>(Remapped(fonts, copy.fontIndex));
        // A link of 0 means none and survives the map, since record 0 either keeps the number 0 or
        // is left out and so comes back unchanged.
        copy.smallCapsIndex = Remapped(styles, copy.smallCapsIndex);
        // The word refers to an object in this process's memory, which would mean nothing in a
        // file, so the copy carries the identity the object has in the file instead.
        const txeMemory object = copy.refWords[kTxeEmbedReferenceWord];
        if (object != kTxeNoMemory)
            copy.refWords[kTxeEmbedReferenceWord] = txeEmbedFileIdentity(document, object);
        txePackStyle(walker, copy);
    }
}

// The records go out in table order, so the position of each equals the new index that key 5
// writes into the paragraph runs. Both take their numbers from ParMap.
void PackParagraphs(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const IndexMap map = ParMap(document);
    *parameter = KeptCount(map);
    txeMemoryUse<txeParRecord> paragraphs(document->paragraphs);
    for (std::size_t index = 0; index < map.size(); ++index) {
        if (map[index] >= 0)
            txePackParagraph(walker, paragraphs[static_cast<std::int32_t>(index)]);
    }
}

// PackStyles takes its font numbers from the same FontMap, so the order here has to stay that of
// the table. Sorting or skipping by another test would make the written styles name the wrong
// fonts.
void PackFonts(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const IndexMap map = FontMap(document);
    *parameter = KeptCount(map);
    txeMemoryUse<txeFontRecord> fonts(document->fonts);
    for (std::size_t index = 0; index < map.size(); ++index) {
        if (map[index] >= 0)
            txePackFont(walker, fonts[static_cast<std::int32_t>(index)]);
    }
}

// The block whose first offset is the parameter; -1 when none is.
std::int32_t BlockStartingAt(const txeDocument* document, std::int32_t start)
{
    // The blocks are searched from the first, so of two that start at the same offset, such as an
    // empty block and the one after it, the earlier is found.
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index) {
        if (blocks[index].start == start)
            return index;
    }
    return -1;
}

// For this item the parameter comes in as the block's first offset and is not changed. When no
// block starts there, or the block has no text array, nothing is packed and the item stays empty.
void PackBlockText(txeDocument* document, txeFileWalker* walker, std::int32_t start)
{
    const std::int32_t index = BlockStartingAt(document, start);
    if (index < 0)
        return;
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    if (block.text == kTxeNoMemory)
        return;
    if (!(document->attributes2 & kTxeWideText)) {
        txePackArray(walker, block.text);
        return;
    }
    // 2-byte text: a big-endian mark, then each character as a big-endian unit.
    std::vector<std::uint8_t> units = {kWideMarkHigh, kWideMarkLow};
    txeMemoryUse<std::uint8_t> text(block.text);
    // A character is one byte in memory, so the upper byte of its unit is 0: 0x41 becomes 00 41.
    // Three characters make 2 bytes of mark and 6 of units, 8 in all, and an empty block still
    // gives the mark.
    for (std::int32_t index = 0; index < txeGetRecordCount(block.text); ++index) {
        units.push_back(0);
        units.push_back(text[index]);
    }
    txePackBytes(walker, units.data(), static_cast<std::int32_t>(units.size()));
}

// Writes the line records of the block at the offset with no count, neither in the bytes nor in
// the parameter, which holds the offset. ReadBlockLines gets the count back from the item's size,
// so nothing else may be added to this item.
void PackBlockLines(txeDocument* document, txeFileWalker* walker, std::int32_t start)
{
    const std::int32_t index = BlockStartingAt(document, start);
    if (index < 0)
        return;
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    txeMemoryUse<txeLineRecord> lines(block.lineRecords);
    for (std::int32_t line = 0; line < count; ++line)
        txePackLineRecord(walker, lines[line]);
}

void PackBlocks(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    *parameter = count;
    const bool needsLayout = document->attributes2 & kTxeSavingWithoutLines;
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        txePackBlock(walker, blocks[index], needsLayout);
}

void PackSelection(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const std::int32_t available = txeGetRecordCount(document->selectionPoints);
    // A range takes two points, so 3 ranges give 6. With no range one point is still written. The
    // array can hold spare points, as ReadSelection makes it two longer than needed, so its size
    // serves as an upper limit and not as the count.
    const std::int32_t count = std::min(document->selectionRangeCount == 0 ? 1 : 2 * document->selectionRangeCount,
                                        available);
    *parameter = count;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t index = 0; index < count; ++index)
        txePackSelectionPoint(walker, points[index]);
}

void PackNames(txeDocument* document, txeFileWalker* walker, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(document->names);
    *parameter = count;
    txeMemoryUse<txeNameEntry> names(document->names);
    for (std::int32_t index = 0; index < count; ++index) {
        txePackBytes(walker, names[index].name, kNameEntryBytes);
        txePackValues(walker, names[index].values, 2);
    }
}

// The end record is written and counted with the others, so two marks give a parameter of 3. An
// empty list leaves the parameter as it came and packs nothing.
void PackMarks(txeFileWalker* walker, txeMemory marks, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(marks);
    // A list holding only its end record is empty.
    if (count <= 1)
        return;
    *parameter = count;
    txeMemoryUse<txeMarkRecord> records(marks);
    for (std::int32_t index = 0; index < count; ++index)
        txePackMark(walker, records[index]);
}

// Each pair goes out as start, then end, and ReadRanges takes them back as a flat row of 4-byte
// numbers, two to a pair.
void PackRanges(txeFileWalker* walker, txeMemory ranges, std::int32_t* parameter)
{
    const std::int32_t count = txeGetRecordCount(ranges);
    *parameter = count;
    txeMemoryUse<txeOffsetPair> pairs(ranges);
    for (std::int32_t index = 0; index < count; ++index) {
        txePackNumber(walker, kTxeLong, pairs[index].start);
        txePackNumber(walker, kTxeLong, pairs[index].end);
    }
}

// The reference is tested first, so no count is asked of an array that was never made.
bool IsEmptyArray(txeMemory array)
{
    return array == kTxeNoMemory || txeGetRecordCount(array) == 0;
}

// Picks the packer for a key. The parameter is input for keys 2 and 3, where it holds the first
// offset of a block, and output for the items that report a count. A key that is unknown, or whose
// part a not-saved or sharing flag holds back, packs nothing; ItemPacker then reports size 0.
void PackKey(txeDocument* document, std::int16_t key, txeFileWalker* walker, std::int32_t* parameter)
{
    const std::uint32_t notSaved = document->notSavedFlags;
    const std::uint32_t sharing = document->sharingFlags;
    switch (key) {
    // Both ends of the file carry the magic number as their data and the version as their
    // parameter. ReadKey tests the number in the opening item.
    case kTxeOpeningKey:
    case kTxeClosingKey:
        txePackNumber(walker, kTxeShort, kTxeFileMagic);
        *parameter = kTxeFileVersion;
        break;
    case 0:
        if (sharing == 0)
            txePackDocumentRecord(walker, *document);
        break;
    case 1:
        if (!(notSaved & kTxeNotSavedText))
            PackBlocks(document, walker, parameter);
        break;
    case 2:
        if (!(notSaved & kTxeNotSavedText))
            PackBlockText(document, walker, *parameter);
        break;
    case 3:
        if (!(notSaved & kTxeNotSavedText))
            PackBlockLines(document, walker, *parameter);
        break;
    case 4:
        if (!(notSaved & kTxeNotSavedStyles)) {
            const IndexMap map = StyleMap(document);
            PackRuns(walker, document->styleRuns, &map, parameter);
        }
        break;
    case 5:
        if (!(notSaved & kTxeNotSavedParagraphs)) {
            const IndexMap map = ParMap(document);
            PackRuns(walker, document->paragraphRuns, &map, parameter);
        }
        break;
    case 6:
        if (!(notSaved & kTxeNotSavedStyles) && sharing == 0)
            PackStyles(document, walker, parameter);
        break;
    case 7:
        if (!(notSaved & kTxeNotSavedParagraphs) && sharing == 0)
            PackParagraphs(document, walker, parameter);
        break;
    case 8:
        if (!(notSaved & kTxeNotSavedStyles) && sharing == 0)
            PackFonts(document, walker, parameter);
        break;
    case 9:
        if (!(sharing & kTxeSharesVisibleArea))
            PackShape(walker, document->visibleArea, parameter);
        break;
    case 10:
        if (!(notSaved & kTxeNotSavedPageShapes) && !(sharing & kTxeSharesPageArea))
            PackShape(walker, document->pageArea, parameter);
        break;
    case 11:
        if (!(sharing & kTxeSharesExclusionArea))
            PackShape(walker, document->exclusionArea, parameter);
        break;
    case 12:
        PackSelection(document, walker, parameter);
        break;
    case 14:
        if (!IsEmptyArray(document->textRanges))
            PackRanges(walker, document->textRanges, parameter);
        break;
    case 15:
        if (!(notSaved & kTxeNotSavedLayout) && sharing == 0)
            txePackLayout(walker, document->layout);
        break;
    case 16:
        if (!(notSaved & kTxeNotSavedPageShapes) && !IsEmptyArray(document->valueListB))
            PackValues(walker, document->valueListB, parameter);
        break;
    case 17:
        if (!IsEmptyArray(document->valueListA))
            PackValues(walker, document->valueListA, parameter);
        break;
    case kTxeSettingsKey:
        if (sharing == 0)
            txePackSettings(walker, *document->globals);
        break;
    case 23:
        if (!(notSaved & kTxeNotSavedNames) && !IsEmptyArray(document->names) && sharing == 0)
            PackNames(document, walker, parameter);
        break;
    case 26:
        if (!IsEmptyArray(document->thirdRuns))
            PackRuns(walker, document->thirdRuns, nullptr, parameter);
        break;
    case 296:
        PackMarks(walker, document->firstMarks, parameter);
        break;
    case 297:
        PackMarks(walker, document->secondMarks, parameter);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

txeMemoryGlobals* Memory(const txeDocument* document)
{
    return document->globals->memory;
}

// Must run before the block array is resized or overwritten, because the references to these
// arrays would be lost with the records. Clearing them as well leaves no block that refers to
// disposed memory if reading stops soon after.
void DisposeBlockArrays(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index) {
        txeDisposeMemoryIfAny(blocks[index].text);
        txeDisposeMemoryIfAny(blocks[index].lineRecords);
        blocks[index].text = blocks[index].lineRecords = kTxeNoMemory;
    }
}

// Replaces the document's blocks with those of the file. Each gets fresh arrays for text and
// lines, which the items of keys 2 and 3 fill later, and the document's text size is worked out
// anew from the block lengths.
void ReadBlocks(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    txeCheckCount(walker, count, kBlockRecordBytes);
    // BlockForItem fetches the last block without asking whether there is one, so a document must
    // not be left with none.
    if (count < 1)
        txeRefuseFile(walker);
    DisposeBlockArrays(document);
    txeSetMemorySize(document->blocks, count);
    {
        // Resizing may leave old or unset bytes in the records. With all of them reset first, a
        // read that stops halfway leaves plain empty records after the last block it reached.
        txeMemoryUse<txeTextBlock> cleared(document->blocks);
        std::fill(cleared.get(), cleared.get() + count, txeTextBlock{});
    }
    std::int64_t textSize = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        txeTextBlock block;
        txeInitBlock(document, 0, kTxeNoMemory, &block, txeBlockText::Allocate);
        // The new block is stored before it is unpacked, so its fresh arrays already belong to the
        // document if unpacking fails. The memory is held for this one statement, and no use stays
        // open while the next block allocates its arrays.
        txeMemoryUse<txeTextBlock>(document->blocks)[index] = block;
        const txeMemory text = block.text;
        const txeMemory lines = block.lineRecords;
        txeUnpackBlock(walker, document->formatVersion, &block);
        // The two references are put back after unpacking, so that nothing taken from the file can
        // stand in for the arrays just made.
        block.text = text;
        block.lineRecords = lines;
        txeMemoryUse<txeTextBlock>(document->blocks)[index] = block;
        if (block.start < 0 || block.end < block.start)
            txeRefuseFile(walker);
        textSize += block.end - block.start;
    }
    // The lengths are added in 64 bits, so many long blocks cannot wrap around before this test.
    // The limit is half the 32-bit maximum, 1073741823 characters.
    if (textSize > std::numeric_limits<std::int32_t>::max() / 2)
        txeRefuseFile(walker);
    document->textSize = static_cast<std::int32_t>(textSize);
}

// The block holding the offset, a new one appended when the offset is the end of the last block.
std::int32_t BlockForItem(txeDocument* document, txeFileWalker* walker, std::int32_t offset, std::int32_t length)
{
    // Text and line items name their block by its first offset, so an exact match is tried first,
    // and new blocks are made just for offsets that no block starts at.
    const std::int32_t index = BlockStartingAt(document, offset);
    if (index >= 0)
        return index;
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeTextBlock last;
    txeGetRecord(document->blocks, count - 1, &last);
    // A new block may begin only where the last one ends, which keeps the text free of gaps. The
    // length is subtracted from the limit rather than added to the offset, since the sum could
    // overflow; that a negative length is refused first keeps the subtraction in range too.
    if (offset != last.end || length < 0 || offset > std::numeric_limits<std::int32_t>::max() / 2 - length)
        txeRefuseFile(walker);
    txeTextBlock block;
    txeInitBlock(document, offset, kTxeNoMemory, &block, txeBlockText::Allocate);
    // The end is set from the length of the item, which gives ReadBlockText just enough room for
    // the characters it is about to store.
    block.end = offset + length;
    *static_cast<txeTextBlock*>(txeAppendRecords(document->blocks, 1, txeClearRecords::No)) = block;
    txeUnuseMemory(document->blocks);
    document->textSize += length;
    // The count was taken before the append, so it is the index of the new block.
    return count;
}

// The characters of a text token: single bytes, or 2-byte units after a byte-order mark when the document stores
// 2-byte text, each unit read in the mark's order and kept when it is a single-byte character.
std::vector<std::uint8_t> TextOfToken(const txeDocument* document, const std::uint8_t* bytes, std::int32_t length)
{
    // Without the mark, or with an odd length, the bytes are taken as single-byte text even in a
    // document flagged for 2-byte text. Without that flag, bytes that look like a mark are kept as
    // ordinary characters.
    const bool marked = length >= 2 && length % 2 == 0 &&
        ((bytes[0] == kWideMarkHigh && bytes[1] == kWideMarkLow) ||
         (bytes[0] == kWideMarkLow && bytes[1] == kWideMarkHigh));
    if (!marked || !(document->attributes2 & kTxeWideText))
        return std::vector<std::uint8_t>(bytes, bytes + length);
    const bool bigEndian = bytes[0] == kWideMarkHigh;
    std::vector<std::uint8_t> text;
    // Starts behind the mark. A unit above 0xFF has no single-byte form and becomes a question
    // mark: FE FF 00 41 20 AC gives the two characters 0x41 and '?'.
    for (std::int32_t at = 2; at < length; at += 2) {
        const std::uint16_t unit = bigEndian ? static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1])
                                             : static_cast<std::uint16_t>(bytes[at + 1] << 8 | bytes[at]);
        text.push_back(unit <= 0xFF ? static_cast<std::uint8_t>(unit) : kUnmappedCharacter);
    }
    return text;
}

// Adds the token's characters behind those the block already holds, so a further token for the
// same offset continues the text instead of replacing it. An item without a token changes nothing.
void ReadBlockText(txeDocument* document, txeFileWalker* walker, std::int32_t offset)
{
    std::int32_t length = 0;
    const std::uint8_t* bytes = txePeekBytes(walker, &length);
    if (!bytes)
        return;
    const std::vector<std::uint8_t> characters = TextOfToken(document, bytes, length);
    // Moves the walker past the token it has so far just peeked at, copying nothing. The
    // characters were copied out beforehand, so the peeked pointer is not needed after this.
    txeUnpackBytes(walker, nullptr, 0);
    const auto count = static_cast<std::int32_t>(characters.size());
    const std::int32_t index = BlockForItem(document, walker, offset, count);
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    const std::int32_t held = txeGetRecordCount(block.text);
    // The text has to fit the length the block declares. A block from 100 to 150 that holds 20
    // characters takes up to 30 more; with 31 the file is refused before the array grows.
    if (count > block.end - block.start - held)
        txeRefuseFile(walker);
    txeSetMemorySize(block.text, held + count);
    // An empty vector may give a null pointer, which memcpy does not accept even for a length of
    // 0.
    if (count > 0)
        std::memcpy(txeMemoryUse<std::uint8_t>(block.text).get() + held, characters.data(), characters.size());
}

void ReadBlockLines(txeDocument* document, txeFileWalker* walker, std::int32_t offset)
{
    // The count follows from the bytes left, and a remainder too short for a record is dropped: 80
    // bytes give 3 lines of 26. It has to be taken before the first record is unpacked.
    const std::int32_t count = txeMeasureRemaining(walker) / kLineRecordBytes;
    const std::int32_t index = BlockForItem(document, walker, offset, 0);
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    // Two records are the least that make sense, one line and the record that ends the list.
    if (count < 2)
        txeRefuseFile(walker);
    txeSetMemorySize(block.lineRecords, count);
    txeMemoryUse<txeLineRecord> lines(block.lineRecords);
    for (std::int32_t line = 0; line < count; ++line) {
        txeUnpackLineRecord(walker, &lines[line]);
        // Line starts count from the beginning of the block, so they are held against its length
        // and not against document offsets. The end record is exempt from the test.
        if (lines[line].start > block.end - block.start && lines[line].flags != kTxeEndRecordFlags)
            txeRefuseFile(walker);
    }
}

// Fills the array in place once the count has passed its checks. The spare field is not in the
// file, as PackRuns writes the start and the index alone, so it is set to 0 here.
void ReadRuns(txeFileWalker* walker, txeMemory runs, std::int32_t count)
{
    txeCheckCount(walker, count, kRunBytes);
    if (count < 1)
        txeRefuseFile(walker);
    txeSetMemorySize(runs, count);
    txeMemoryUse<txeRun> entries(runs);
    for (std::int32_t index = 0; index < count; ++index) {
        entries[index].runStart = txeUnpackNumber(walker);
        entries[index].runIndex = static_cast<std::uint16_t>(txeUnpackNumber(walker));
        entries[index].runSpare = 0;
    }
}

// Replaces the table with the records read, unless the document keeps its own. The table changes only once every
// record is read, so a refused item never leaves records without their procedures.
template <class Record, class Unpack>
void ReadTable(txeFileWalker* walker, txeMemory table, std::int32_t count, std::int32_t leastBytes, bool keep,
               Unpack unpack)
{
    // Runs name record 0 at least, so a table is never empty.
    if (count < 1 || count > kMostRecords)
        txeRefuseFile(walker);
    txeCheckCount(walker, count, leastBytes);
    // The count is checked even when the document keeps its own table, so a bad item is refused
    // either way. The records themselves are then left unread.
    if (keep)
        return;
    // Each record reads no further than its share, so older files with shorter records stay in step.
    const std::int32_t share = txeMeasureRemaining(walker) / count;
    std::vector<Record> records(static_cast<std::size_t>(count), Record{});
    for (Record& record : records) {
        // With 950 bytes left for 5 records the share is 190, and the limit starts afresh for each
        // of them. It goes back to 0 afterwards so that it does not cut short what the walker
        // reads next.
        walker->sizeLimit = share;
        walker->sizeConsumed = 0;
        unpack(&record, share);
        walker->sizeLimit = 0;
    }
    txeSetMemorySize(table, count);
    std::copy(records.begin(), records.end(), txeMemoryUse<Record>(table).get());
}

void ReadStyles(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    // This number stands ahead of the records and has to be taken first, because ReadTable divides
    // all the bytes that remain among them. It is stored even when the document keeps its own
    // styles.
    document->insertionStyle = static_cast<std::uint16_t>(txeUnpackNumber(walker));
    const bool keep = document->attributes2 & kTxeKeepStyleRecords;
    ReadTable<txeStyleRecord>(walker, document->styles, count, kLeastRecordBytes, keep,
                              [&](txeStyleRecord* style, std::int32_t share) {
                                  // Files that carry the version kTxeVersionLinks but whose style
                                  // records take 190 bytes are read as kTxeVersionStyleAux13. The
                                  // size of the share is what tells them apart. The new version is
                                  // stored in the document, so it also governs the items read
                                  // after this one.
                                  if (document->formatVersion == kTxeVersionLinks &&
                                      share == kStyleRecordSizeOfOldFiles)
                                      document->formatVersion = kTxeVersionStyleAux13;
                                  txeUnpackStyle(walker, document->formatVersion, style);
                                  // A procedure address from a file names nothing in this process, and only this
                                  // read links a style to an object.
                                  style->refWords[kTxeEmbedCallbackWord] = 0;
                                  style->styleFlags &= ~kTxeStyleEmbedLinked;
                                  style->styleProcs = document->globals->defaultStyleProcs;
                              });
    // In files up to version 0x10010 style 0 gets one use more than the file gives it. A kept
    // table is passed over, because its use counts did not come from the file.
    if (!keep && count > 0 && document->formatVersion <= kOldUseCountVersion)
        ++txeMemoryUse<txeStyleRecord>(document->styles)[0].useCount;
}

void ReadParagraphs(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    ReadTable<txeParRecord>(walker, document->paragraphs, count, kLeastRecordBytes,
                            document->attributes2 & kTxeKeepParRecords, [&](txeParRecord* paragraph, std::int32_t) {
                                // The procedures are set after unpacking, so the defaults of this
                                // process replace whatever the record held before.
                                txeUnpackParagraph(walker, document->formatVersion, paragraph);
                                paragraph->parProcs = document->globals->defaultParProcs;
                            });
}

void ReadFonts(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    // How names are stored follows from an attribute of the document and is not marked in the
    // item, so the attributes have to be right before fonts or names are read.
    const bool wide = document->attributes2 & kTxeWideNames;
    ReadTable<txeFontRecord>(walker, document->fonts, count, kLeastRecordBytes,
                             document->attributes2 & kTxeKeepFontRecords, [&](txeFontRecord* font, std::int32_t) {
                                 txeUnpackFont(walker, document->formatVersion, wide, font);
                             });
}

// Fewer than two rectangles are not stored as a shape. The array is set through txeSetShapeRect
// with no rectangle instead, and a single rectangle in the item stays unread.
void ReadShape(txeFileWalker* walker, txeMemory shape, std::int32_t count)
{
    txeCheckCount(walker, count, kRectBytes);
    if (count < 2) {
        txeSetShapeRect(shape, nullptr);
        return;
    }
    txeSetMemorySize(shape, count);
    txeMemoryUse<txeRect> rects(shape);
    for (std::int32_t index = 0; index < count; ++index)
        txeUnpackLongRect(walker, &rects[index]);
}

void ReadSelection(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    txeCheckCount(walker, count, kPointRecordBytes);
    // At most 65534 points make 32767 ranges, so the range count below fits its 16 bits.
    if (count > kMostRecords)
        txeRefuseFile(walker);
    // Two cleared points are kept behind those from the file; they are not part of the count.
    txeSetMemorySize(document->selectionPoints, count + 2);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    std::fill(points.get(), points.get() + count + 2, txeSelectionPoint{});
    for (std::int32_t index = 0; index < count; ++index)
        txeUnpackSelectionPoint(walker, document->formatVersion, &points[index]);
    // Six points make 3 ranges. The single point that PackSelection writes for a selection without
    // ranges gives 0 here, so that state survives saving and reading.
    document->selectionRangeCount = static_cast<std::uint16_t>(count / 2);
}

void ReadValues(txeDocument* document, txeFileWalker* walker, txeMemory* values, std::int32_t count,
                std::int32_t valueBytes)
{
    txeCheckCount(walker, count, valueBytes);
    // A missing array is made with records of valueBytes each. One that exists keeps its record
    // size, so callers have to pass the size it was made with.
    if (*values == kTxeNoMemory)
        *values = txeAllocMemory(Memory(document), static_cast<std::uint16_t>(valueBytes), 0, 0, txeClearRecords::Yes);
    txeSetMemorySize(*values, count);
    txeMemoryUse<std::int32_t> entries(*values);
    // The count is in records, but the numbers are read 4 bytes at a time: 3 pairs of 8 bytes are
    // 6 numbers.
    txeUnpackValues(walker, entries.get(), count * valueBytes / 4);
}

void ReadRanges(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    // No ranges are held as no array at all, the state that IsEmptyArray accepts when saving. The
    // reference is reset so that it does not go on naming disposed memory.
    if (count == 0) {
        txeDisposeMemoryIfAny(document->textRanges);
        document->textRanges = kTxeNoMemory;
        return;
    }
    ReadValues(document, walker, &document->textRanges, count, kPairBytes);
}

void ReadNames(txeDocument* document, txeFileWalker* walker, std::int32_t count)
{
    txeCheckCount(walker, count, kNameEntryBytes);
    txeSetMemorySize(document->names, count);
    const bool wide = document->attributes2 & kTxeWideNames;
    txeMemoryUse<txeNameEntry> names(document->names);
    for (std::int32_t index = 0; index < count; ++index) {
        // The entry is reset first, so whatever the name does not fill holds no bytes from an
        // earlier entry.
        names[index] = txeNameEntry{};
        txeUnpackName(walker, wide, names[index].name);
        txeUnpackValues(walker, names[index].values, 2);
    }
}

// A mark owns its long data, so this has to come before the list is resized or refilled. Clearing
// the references keeps a later call from disposing the same memory twice.
void DisposeMarkData(txeMemory marks)
{
    const std::int32_t count = txeGetRecordCount(marks);
    txeMemoryUse<txeMarkRecord> records(marks);
    for (std::int32_t index = 0; index < count; ++index) {
        txeDisposeMemoryIfAny(records[index].longData);
        records[index].longData = kTxeNoMemory;
    }
}

void ReadMarks(txeDocument* document, txeFileWalker* walker, txeMemory marks, std::int32_t count,
               txeMarkProc procedure)
{
    txeCheckCount(walker, count, kMarkRecordBytes);
    if (count < 1)
        txeRefuseFile(walker);
    DisposeMarkData(marks);
    txeSetMemorySize(marks, count);
    for (std::int32_t index = 0; index < count; ++index) {
        txeMarkRecord mark{};
        txeUnpackMark(walker, Memory(document), &mark);
        // The procedure is an address and cannot come from a file. The caller passes the one for
        // its list: key 296 and key 297 share this reader and differ in the list and the
        // procedure.
        mark.procedure = procedure;
        // The list is opened anew for each mark, after the unpacking, which is given the memory
        // globals and may allocate. No use of the list is then open while that happens.
        txeMemoryUse<txeMarkRecord> records(marks);
        records[index] = mark;
    }
}

void ReadSettings(txeFileWalker* walker, void* extra)
{
    // The settings go to the globals that the caller passes along, not to those of the document.
    // Without them the item is left unread, which still counts as done.
    if (extra)
        txeUnpackSettings(walker, static_cast<txeGlobals*>(extra));
}

// Tells which items the document does not want from a file. The tests differ from those in
// PackKey: for the tables of keys 6, 7, 8 and 23 the flag kTxeSharesTables decides here, while
// there any sharing flag holds them back.
bool SkippedOnRead(const txeDocument* document, std::int16_t key)
{
    const std::uint32_t notSaved = document->notSavedFlags;
    const bool sharesTables = document->sharingFlags & kTxeSharesTables;
    switch (key) {
    case 1:
    case 2:
    case 3:
        return notSaved & kTxeNotSavedText;
    case 4:
        return notSaved & kTxeNotSavedStyles;
    case 6:
    case 8:
        return (notSaved & kTxeNotSavedStyles) || sharesTables;
    case 5:
        return notSaved & kTxeNotSavedParagraphs;
    case 7:
        return (notSaved & kTxeNotSavedParagraphs) || sharesTables;
    // The page area is also passed over when the layout is not wanted, a flag that PackKey does
    // not look at for this key.
    case 10:
        return (notSaved & (kTxeNotSavedLayout | kTxeNotSavedPageShapes)) ||
            (document->sharingFlags & kTxeSharesPageArea);
    case 11:
        return document->sharingFlags & kTxeSharesExclusionArea;
    case 15:
        return notSaved & kTxeNotSavedLayout;
    case 16:
        return notSaved & kTxeNotSavedPageShapes;
    case 23:
        return (notSaved & kTxeNotSavedNames) || sharesTables;
    default:
        return false;
    }
}

// Not done only for an opening item without the format's magic number.
bool ReadKey(txeDocument* document, std::int16_t key, txeFileWalker* walker, std::int32_t parameter, void* extra)
{
    // Sends the item to its reader. Keys without a case, among them the closing key and key 9, end
    // in the default and count as done, so an unknown item does not stop the reading of a file.
    switch (key) {
    case kTxeOpeningKey:
        if (txeUnpackNumber(walker) != kTxeFileMagic)
            return false;
        // PackKey writes no document record while a sharing flag is set, so for such a document
        // the version is taken from here. The later readers need it to unpack their records.
        if (document->sharingFlags != 0)
            document->formatVersion = parameter;
        return true;
    case 0:
        txeUnpackDocumentRecord(walker, document);
        return true;
    case 1:
        ReadBlocks(document, walker, parameter);
        return true;
    case 2:
        ReadBlockText(document, walker, parameter);
        return true;
    case 3:
        ReadBlockLines(document, walker, parameter);
        return true;
    case 4:
        ReadRuns(walker, document->styleRuns, parameter);
        return true;
    case 5:
        ReadRuns(walker, document->paragraphRuns, parameter);
        return true;
    case 26:
        // Items from versions up to kTxeVersionThirdRuns are passed over without being read, yet
        // they count as done.
        if (document->formatVersion > kTxeVersionThirdRuns)
            ReadRuns(walker, document->thirdRuns, parameter);
        return true;
    case 6:
        ReadStyles(document, walker, parameter);
        return true;
    case 7:
        ReadParagraphs(document, walker, parameter);
        return true;
    case 8:
        ReadFonts(document, walker, parameter);
        return true;
    case 10:
        ReadShape(walker, document->pageArea, parameter);
        return true;
    case 11:
        ReadShape(walker, document->exclusionArea, parameter);
        return true;
    case 12:
        ReadSelection(document, walker, parameter);
        return true;
    case 14:
        ReadRanges(document, walker, parameter);
        return true;
    case 15:
        txeUnpackLayout(walker, document->formatVersion, Memory(document), &document->layout);
        return true;
    case 16:
        ReadValues(document, walker, &document->valueListB, parameter, kValueBytes);
        return true;
    case 17:
        ReadValues(document, walker, &document->valueListA, parameter, kValueBytes);
        return true;
    case kTxeSettingsKey:
        ReadSettings(walker, extra);
        return true;
    case 23:
        ReadNames(document, walker, parameter);
        return true;
    case 296:
        ReadMarks(document, walker, document->firstMarks, parameter, txeFirstListMarkProc);
        return true;
    case 297:
        ReadMarks(document, walker, document->secondMarks, parameter, txeSecondListMarkProc);
        return true;
    default:
        return true;
    }
}

// Turns codes that are no real failure into 0: kTxeOwnWriter when writing, kTxeNoHandler and
// kTxeSettingsDiffer when reading. Other codes stay as they are for the caller to act on.
std::int32_t FilterCode(void* parameters, bool writing)
{
    auto* filter = static_cast<txeFilterParameters*>(parameters);
    if (writing ? filter->code == kTxeOwnWriter : filter->code == kTxeNoHandler || filter->code == kTxeSettingsDiffer)
        filter->code = 0;
    return 1;
}

} // namespace

std::int32_t txeStdWriteHandler(txeDocument* document, std::int16_t key, void* data, void* parameters,
                                std::int32_t, std::int32_t* counter)
{
    // For this key the parameters point to a filter record and not to the item's number, so it has
    // to be dealt with before either pointer is used as for an ordinary item.
    if (key == kTxeErrorFilterKey)
        return FilterCode(parameters, true);
    ItemPacker packer(*static_cast<txeMemory*>(data));
    PackKey(document, key, packer.get(), static_cast<std::int32_t*>(parameters));
    *counter = packer.Finish();
    return 1;
}

std::int32_t txeStdReadHandler(txeDocument* document, std::int16_t key, void* data, void* parameters,
                               std::int32_t, std::int32_t*)
{
    if (key == kTxeErrorFilterKey)
        return FilterCode(parameters, false);
    auto* arguments = static_cast<txeReadArguments*>(data);
    // An item without arguments or buffer, and one the document does not want, counts as done and
    // leaves the document unchanged.
    if (!arguments || arguments->buffer == kTxeNoMemory || SkippedOnRead(document, key))
        return 1;
    txeFileWalker walker;
    txeInitFileWalker(&walker, 0, arguments->buffer);
    bool done = false;
    // The walker is ended on both ways out: after the read in the normal case, and in the release
    // step when a reader refuses the file. The result is 0 just when the opening item lacks the
    // magic number.
    txeTryOrRelease(
        Memory(document),
        [&] {
            done = ReadKey(document, key, &walker, *static_cast<std::int32_t*>(parameters), arguments->extra);
            txeEndFileWalker(&walker);
        },
        [&] { txeEndFileWalker(&walker); });
    return done ? 1 : 0;
}

// Makes the record for one key and points both directions at the handlers above, which tell the
// items apart by the key they are given.
txeFileHandler txeStandardHandlerFor(std::int16_t key)
{
    txeFileHandler record;
    txeMakeStandardHandler(&record, key);
    record.readHandler = txeStdReadHandler;
    record.writeHandler = txeStdWriteHandler;
    return record;
}

// Copies the handlers for the keys, then fills in the standard procedures, for reading and for
// writing separately. A handler without the flag for a direction keeps the procedure it came with,
// so one list can mix standard and custom handlers.
txeMemory txeBuildHandlerList(txeGlobals* globals, const std::int16_t* keys, std::int32_t count)
{
    const txeMemory list = txeCopyFileHandlers(globals, keys, count);
    const std::int32_t records = txeGetRecordCount(list);
    txeMemoryUse<txeFileHandler> handlers(list);
    for (std::int32_t index = 0; index < records; ++index) {
        txeFileHandler& handler = handlers[index];
        if (handler.flags & kTxeStandardRead)
            handler.readHandler = txeStdReadHandler;
        if (handler.flags & kTxeStandardWrite)
            handler.writeHandler = txeStdWriteHandler;
    }
    return list;
}

std::int32_t txeBlockStartingAt(const txeDocument* document, std::int32_t start)
{
    return BlockStartingAt(document, start);
}
