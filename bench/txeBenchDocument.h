// An engine document for layout benchmarks: text in blocks, measured by the fixed-advance fake device at 7.2 points a
// character (12-point script type), laid out in pages below each other.
#pragma once

#include "tests/text-engine/txeFakeGraphics.h"
#include "tests/text-engine/txeTextSize.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

class txeBenchDocument {
public:
    static constexpr std::int32_t kPageHeight = 54 * 12;

    explicit txeBenchDocument(std::int32_t pageWidth)
    {
        txeInstallPlatformGraphics(&mGraphics);
        txeInitMemoryGlobals(&mMemory, 0);
        txeInitGlobals(&mGlobals, &mMemory);
        txeInstallDefaultProcedures(&mGlobals);
        mGlobals.defaultStyle.styleProcs = mGlobals.defaultStyleProcs;
        const txeRect page{0, 0, kPageHeight, pageWidth};
        const txeMemory pageArea = txeNewShape(&mMemory, &page);
        mHandle = txeCreateDocument(&mGlobals, kTxeGlobalsDevice, kTxeNoMemory, pageArea, kTxeNoMemory, 0);
        txeDisposeShape(pageArea);
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
        mDocument->layout.layoutFlags = kTxePagesBelow;
        mDocument->hooks.LayoutNoticeHook = CountLine;
    }
    ~txeBenchDocument()
    {
        txeUnuseMemory(mHandle);
        txeDisposeDocument(mHandle);
        txeDisposeGlobals(&mGlobals);
        txeDisposeMemoryGlobals(&mMemory);
        txeInstallPlatformGraphics(nullptr);
    }
    txeBenchDocument(const txeBenchDocument&) = delete;
    txeBenchDocument& operator=(const txeBenchDocument&) = delete;

    txeDocument* Document() { return mDocument; }

    std::int32_t Pages() const { return (mDocument->extent.bottom + kPageHeight - 1) / kPageHeight; }

    // Lines built since the count was last cleared.
    static std::int64_t& LinesBuilt()
    {
        static std::int64_t lines = 0;
        return lines;
    }

    void LayOutAll()
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
            blocks[index].flags |= kTxeBlockRebuildAll | kTxeBlockNeedsLayout;
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    }

    // Types one character at the offset, or takes the one there out again, as editing marks the change, and lays
    // out what changed: the edited block, then whatever before the text end still needs it.
    void Type(std::int32_t offset) { Edit(offset, 1); }
    void Untype(std::int32_t offset) { Edit(offset, -1); }

    // The text in blocks of the size.
    void SetText(const std::string& text, std::int32_t blockSize)
    {
        const std::int32_t count = (static_cast<std::int32_t>(text.size()) + blockSize - 1) / blockSize;
        txeSetMemorySize(mDocument->blocks, count);
        const txeMemoryTag previous = mMemory.currentTag;
        mMemory.currentTag = mDocument->memoryTag;
        std::int32_t start = 0;
        for (std::int32_t index = 0; index < count; ++index) {
            const auto length = std::min<std::int32_t>(blockSize, static_cast<std::int32_t>(text.size()) - start);
            const txeMemory bytes = txeNewMemoryFromBuffer(&mMemory, text.data() + start, 1, length);
            txeTextBlock block;
            txeInitBlock(mDocument, start, bytes, &block, txeBlockText::Allocate);
            txeMemoryUse<txeTextBlock>(mDocument->blocks)[index] = block;
            start = block.end;
        }
        mMemory.currentTag = previous;
        txeSetTextSizeByHand(mDocument, start);
    }

private:
    static void CountLine(txeDocument*, txeLayoutState*, std::int16_t phase)
    {
        if (phase == 1)
            ++LinesBuilt();
    }

    void Edit(std::int32_t offset, std::int32_t change)
    {
        std::int32_t index = 0;
        txeTextBlock* block = txeFindBlock(mDocument, offset, &index, txeLoadText::No);
        if (change > 0) {
            *static_cast<char*>(txeInsertRecords(block->text, offset - block->start, 1)) = 'x';
            txeUnuseMemory(block->text);
        } else {
            txeDeleteRecords(block->text, offset - block->start, 1);
        }
        txeInvalidateBlockLines(mDocument, block, offset, change);
        block->end += change;
        for (std::int32_t next = 1; index + next < txeGetRecordCount(mDocument->blocks); ++next) {
            block[next].start += change;
            block[next].end += change;
        }
        txeSetTextSizeByHand(mDocument, mDocument->textSize + change);
        txeForgetDocumentPositions(mDocument);
        txeBuildBlockLines(mDocument, block, nullptr, kTxeLayOutChanged);
        txeUnuseMemory(mDocument->blocks);
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    }

    txeFakeGraphics mGraphics{7.2};
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};

// Times laying the document out from scratch, round after round.
inline void txeTimeLayoutFromScratch(benchmark::State& state, txeBenchDocument& document)
{
    std::int64_t& lines = txeBenchDocument::LinesBuilt();
    lines = 0;
    for (auto _ : state)
        document.LayOutAll();
    state.counters["pages"] = document.Pages();
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}

// Times typing one character at the offset of the laid-out document and laying out what that changed; the
// character is taken out again untimed, so each round starts from the same text.
inline void txeTimeTyping(benchmark::State& state, txeBenchDocument& document, std::int32_t offset)
{
    std::int64_t& lines = txeBenchDocument::LinesBuilt();
    lines = 0;
    for (auto _ : state) {
        document.Type(offset);
        state.PauseTiming();
        const std::int64_t typed = lines;
        document.Untype(offset);
        lines = typed;
        state.ResumeTiming();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
