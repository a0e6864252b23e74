// Laying out a screenplay-sized text: from scratch, and again after one character is typed near its end.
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

namespace {

constexpr std::int32_t kBlockSize = 2000;
constexpr std::int32_t kTextSize = 200000;
constexpr std::int32_t kPageHeight = 54 * 12;
constexpr std::int32_t kEditFromEnd = 50;

std::int64_t gLinesBuilt = 0;

void CountLine(txeDocument*, txeLayoutState*, std::int16_t phase)
{
    if (phase == 1)
        ++gLinesBuilt;
}

// About 120 pages of dialogue-length paragraphs with a blank line after each, 6 inches wide in 12-point script type
// (7.2 points a character), in pages of 54 lines.
class Screenplay {
public:
    Screenplay()
    {
        txeInstallPlatformGraphics(&mGraphics);
        txeInitMemoryGlobals(&mMemory, 0);
        txeInitGlobals(&mGlobals, &mMemory);
        txeInstallDefaultProcedures(&mGlobals);
        mGlobals.defaultStyle.styleProcs = mGlobals.defaultStyleProcs;
        const txeRect page{0, 0, kPageHeight, 432};
        const txeMemory pageArea = txeNewShape(&mMemory, &page);
        mHandle = txeCreateDocument(&mGlobals, kTxeGlobalsDevice, kTxeNoMemory, pageArea, kTxeNoMemory, 0);
        txeDisposeShape(pageArea);
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
        mDocument->layout.layoutFlags = kTxePagesBelow;
        mDocument->hooks.LayoutNoticeHook = CountLine;
        SetText();
    }
    ~Screenplay()
    {
        txeUnuseMemory(mHandle);
        txeDisposeDocument(mHandle);
        txeDisposeGlobals(&mGlobals);
        txeDisposeMemoryGlobals(&mMemory);
        txeInstallPlatformGraphics(nullptr);
    }

    std::int32_t Pages() const { return (mDocument->extent.bottom + kPageHeight - 1) / kPageHeight; }

    void LayOutAll()
    {
        MarkAll(kTxeBlockRebuildAll | kTxeBlockNeedsLayout);
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    }

    // Types one character near the end, or takes it out again, as editing marks the change, and lays out what
    // changed: the edited block, then whatever before the text end still needs it.
    void TypeNearEnd() { Edit(1); }
    void UntypeNearEnd() { Edit(-1); }

private:
    void Edit(std::int32_t change)
    {
        const std::int32_t offset = mDocument->textSize - kEditFromEnd;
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

    void MarkAll(std::uint16_t flags)
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
            blocks[index].flags |= flags;
    }

    void SetText()
    {
        const std::string paragraph =
            "Nobody walks out on me. Not tonight. Not ever. Sit down, Frank. We are not done here, not by a mile.\r\r";
        std::string text;
        while (static_cast<std::int32_t>(text.size()) < kTextSize)
            text += paragraph;
        const std::int32_t count = (static_cast<std::int32_t>(text.size()) + kBlockSize - 1) / kBlockSize;
        txeSetMemorySize(mDocument->blocks, count);
        const txeMemoryTag previous = mMemory.currentTag;
        mMemory.currentTag = mDocument->memoryTag;
        std::int32_t start = 0;
        for (std::int32_t index = 0; index < count; ++index) {
            const auto length = std::min<std::int32_t>(kBlockSize, static_cast<std::int32_t>(text.size()) - start);
            const txeMemory bytes = txeNewMemoryFromBuffer(&mMemory, text.data() + start, 1, length);
            txeTextBlock block;
            txeInitBlock(mDocument, start, bytes, &block, txeBlockText::Allocate);
            txeMemoryUse<txeTextBlock>(mDocument->blocks)[index] = block;
            start = block.end;
        }
        mMemory.currentTag = previous;
        txeSetTextSizeByHand(mDocument, start);
    }

    txeFakeGraphics mGraphics{7.2};
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};

void LayOutFromScratch(benchmark::State& state)
{
    Screenplay screenplay;
    gLinesBuilt = 0;
    for (auto _ : state)
        screenplay.LayOutAll();
    state.counters["pages"] = screenplay.Pages();
    state.counters["lines"] = benchmark::Counter(static_cast<double>(gLinesBuilt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LayOutFromScratch)->Unit(benchmark::kMillisecond);

void LayOutAfterTypingNearTheEnd(benchmark::State& state)
{
    Screenplay screenplay;
    screenplay.LayOutAll();
    gLinesBuilt = 0;
    for (auto _ : state) {
        screenplay.TypeNearEnd();
        // Each round starts from the same text.
        state.PauseTiming();
        const std::int64_t lines = gLinesBuilt;
        screenplay.UntypeNearEnd();
        gLinesBuilt = lines;
        state.ResumeTiming();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(gLinesBuilt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LayOutAfterTypingNearTheEnd)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
