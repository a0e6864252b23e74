// Laying out a screenplay-sized text: from scratch, and again after one character is typed near its end.
#include "tests/text-engine/txeFakeGraphics.h"
#include "tests/text-engine/txeTextSize.h"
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

// About 120 pages of dialogue-length paragraphs, 6 inches wide, in pages of 54 lines.
class Screenplay {
public:
    Screenplay()
    {
        txeInstallPlatformGraphics(&mGraphics);
        txeInitMemoryGlobals(&mMemory, 0);
        txeInitGlobals(&mGlobals, &mMemory);
        txeInstallDefaultProcedures(&mGlobals);
        mGlobals.defaultStyle.styleProcs = mGlobals.defaultStyleProcs;
        const txeRect page{0, 0, 54 * 12, 432};
        const txeMemory pageArea = txeNewShape(&mMemory, &page);
        mHandle = txeCreateDocument(&mGlobals, kTxeGlobalsDevice, kTxeNoMemory, pageArea, kTxeNoMemory, 0);
        txeDisposeShape(pageArea);
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
        mDocument->layout.layoutFlags = kTxePagesBelow;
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

    void LayOutAll()
    {
        MarkAll(kTxeBlockRebuildAll | kTxeBlockNeedsLayout);
        txeUpdateDocumentHeight(mDocument, true);
    }

    // Types one character in the last block, as editing marks it, and lays out what changed.
    void TypeNearEnd()
    {
        const std::int32_t offset = mDocument->textSize - 50;
        std::int32_t index = 0;
        txeTextBlock* block = txeFindBlock(mDocument, offset, &index, txeLoadText::No);
        *static_cast<char*>(txeInsertRecords(block->text, offset - block->start, 1)) = 'x';
        txeUnuseMemory(block->text);
        txeInvalidateBlockLines(mDocument, block, offset, 1);
        block->end += 1;
        txeUnuseMemory(mDocument->blocks);
        txeSetTextSizeByHand(mDocument, mDocument->textSize + 1);
        txeInvalidateRange(mDocument, offset, offset + 1);
        txeUpdateDocumentHeight(mDocument, true);
    }

private:
    void MarkAll(std::uint16_t flags)
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
            blocks[index].flags |= flags;
    }

    void SetText()
    {
        std::string paragraph;
        while (paragraph.size() < 180)
            paragraph += "Nobody walks out on me. Not tonight. ";
        paragraph += '\r';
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
            txeInitBlock(mDocument, start, bytes, &block, false);
            txeMemoryUse<txeTextBlock>(mDocument->blocks)[index] = block;
            start = block.end;
        }
        mMemory.currentTag = previous;
        txeSetTextSizeByHand(mDocument, start);
    }

    txeFakeGraphics mGraphics;
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};

void LayOutFromScratch(benchmark::State& state)
{
    Screenplay screenplay;
    for (auto _ : state)
        screenplay.LayOutAll();
}
BENCHMARK(LayOutFromScratch)->Unit(benchmark::kMillisecond);

void LayOutAfterTypingNearTheEnd(benchmark::State& state)
{
    Screenplay screenplay;
    screenplay.LayOutAll();
    for (auto _ : state)
        screenplay.TypeNearEnd();
}
BENCHMARK(LayOutAfterTypingNearTheEnd)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
