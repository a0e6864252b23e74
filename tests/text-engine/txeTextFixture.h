// A document with text in blocks, measured and classified by a fixed fake in place of the platform's fonts.
#pragma once

#include "tests/text-engine/txeEngineFixtures.h"
#include "tests/text-engine/txeTextSize.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <cstring>
#include <string>
#include <vector>

namespace txeFake {

// Ascent, descent and leading from the point size alone.
inline void Measure(txeDocument*, txeStyleRecord* style, txeFontRecord*)
{
    // Drops the 16 fraction bits to get whole points. At 12 points the ascent is 9 and the descent
    // 3. At 18 the divisions round down to 13 and 4, one short of the size.
    const std::int32_t points = style->pointSize >> 16;
    style->ascent = static_cast<std::int16_t>(points * 3 / 4);
    style->descent = static_cast<std::int16_t>(points / 4);
    style->leading = 0;
}

inline std::uint32_t ClassOfByte(std::uint8_t byte)
{
    // Return and tab have to be picked out by name, since both are below 0x20 and would otherwise
    // get the bits of other control bytes. Bytes from 0x80 up are treated like letters.
    switch (byte) {
    case 13:
        return 0x100 | 0x40 | 0x4 | 0x2 | 0x1;
    case 9:
        return 0x400 | 0x40 | 0x4 | 0x2 | 0x1;
    case ' ':
        return 0x4 | 0x2 | 0x1;
    case '.':
        return 0x80000 | 0x10 | 0x4;
    case ',':
    case '-':
        return 0x10 | 0x4;
    default:
        return byte < 0x20 ? 0x40 | 0x4 | 0x1 : 0x20 | 0x10;
    }
}

inline std::uint32_t CharClass(txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t, std::int32_t,
                               std::int32_t, std::int32_t index, std::uint32_t mask)
{
    // Only the bits asked for come back, so 0 means that the character has none of them.
    return ClassOfByte(text[index]) & mask;
}

} // namespace txeFake

// Where the document's visual lines start, as its blocks are laid out now.
inline std::vector<std::int32_t> txeLineStarts(txeDocument* document)
{
    std::vector<std::int32_t> starts;
    const txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < txeGetRecordCount(document->blocks); ++index) {
        const txeTextBlock& block = blocks[index];
        const std::int32_t count = txeGetRecordCount(block.lineRecords);
        const txeMemoryUse<txeLineRecord> records(block.lineRecords);
        // The last record ends the block.
        for (std::int32_t line = 0; line + 1 < count; ++line) {
            // Line starts are relative to their block, so the block's start is added: a line at 10
            // in a block starting at 6001 gives 6011. Records without the flag carry on a visual
            // line already counted.
            if (records[line].flags & kTxeLineFirst)
                starts.push_back(block.start + records[line].start);
        }
    }
    return starts;
}

class txeTextFixture : public txeEngineFixture {
protected:
    void SetUp() override
    {
        txeEngineFixture::SetUp();
        mGlobals.defaultStyleProcs.measure = txeFake::Measure;
        mGlobals.defaultStyleProcs.charClass = txeFake::CharClass;
        // This copies the procedures, so it comes after both are set, and before txeNewDocument()
        // makes a document from the defaults.
        mGlobals.defaultStyle.styleProcs = mGlobals.defaultStyleProcs;
        mHandle = txeNewDocument(&mGlobals);
        // The document stays in use for the whole test, which keeps this pointer valid until
        // TearDown().
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
    }
    void TearDown() override
    {
        // Ends the use begun in SetUp() before the document is disposed of, and the engine is
        // taken down last, after the document.
        txeUnuseMemory(mHandle);
        txeDisposeDocument(mHandle);
        txeEngineFixture::TearDown();
    }

    // The text in one block per piece, one run of record 0 over all of it.
    void SetBlocks(const std::vector<std::string>& pieces)
    {
        const txeMemory blocks = mDocument->blocks;
        {
            // The old blocks own their text and line records, so these are disposed of before the
            // resize overwrites or drops the entries. The scope also ends the use of the array
            // before its size changes.
            txeMemoryUse<txeTextBlock> old(blocks);
            for (std::int32_t index = 0; index < txeGetRecordCount(blocks); ++index) {
                txeDisposeMemoryIfAny(old[index].text);
                txeDisposeMemoryIfAny(old[index].lineRecords);
            }
        }
        txeSetMemorySize(blocks, static_cast<std::int32_t>(pieces.size()));
        // The new text is allocated under the document's own tag, and the earlier tag is put back
        // after the loop so that later allocations are not affected.
        const txeMemoryTag previous = mMemory.currentTag;
        mMemory.currentTag = mDocument->memoryTag;
        std::int32_t start = 0;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const std::string& piece = pieces[index];
            const txeMemory text = txeNewMemoryFromBuffer(&mMemory, piece.data(), 1,
                                                          static_cast<std::int32_t>(piece.size()));
            txeTextBlock block;
            // Each block starts where the last ended: "abc" and "def" give 0 to 3 and 3 to 6. An
            // empty piece gives a block whose start and end are equal.
            txeInitBlock(mDocument, start, text, &block, txeBlockText::Allocate);
            // Taken after this block's allocations and released at the end of the pass, so the
            // array is not held while the next text is allocated.
            txeMemoryUse<txeTextBlock> records(blocks);
            records[static_cast<std::int32_t>(index)] = block;
            start = block.end;
        }
        mMemory.currentTag = previous;
        // After the loop start is the sum of all piece lengths, which is the size the document has
        // to agree with.
        SetTextSize(start);
    }
    void SetText(const std::string& text) { SetBlocks({text}); }

    void SetTextSize(std::int32_t size) { txeSetTextSizeByHand(mDocument, size); }

    std::string BlockText(std::int32_t index)
    {
        txeTextBlock block;
        txeGetRecord(mDocument->blocks, index, &block);
        // The count is in records and is used as a number of bytes, so this is for blocks with one
        // byte per character. Their text must be in memory at the time.
        const std::int32_t count = txeGetRecordCount(block.text);
        txeMemoryUse<char> bytes(block.text);
        return std::string(bytes.get(), static_cast<std::size_t>(count));
    }

    txeTextBlock Block(std::int32_t index)
    {
        txeTextBlock block;
        // Gives a copy, so changing it leaves the document alone. Tests that change a block go
        // through txeMemoryUse instead.
        txeGetRecord(mDocument->blocks, index, &block);
        return block;
    }

    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};
