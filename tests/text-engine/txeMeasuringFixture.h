// A document whose styles measure, class and draw with the engine's own procedures over the fake graphics layer.
#pragma once

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeRunWalker.h"

class txeMeasuringFixture : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        txeInstallDefaultProcedures(&mGlobals);
        mGlobals.defaultStyle.styleProcs = mGlobals.defaultStyleProcs;
        txeMemoryUse<txeStyleRecord>(mDocument->styles)[0].styleProcs = mGlobals.defaultStyleProcs;
    }

    txeStyleRecord& Style(std::int32_t index) { return txeMemoryUse<txeStyleRecord>(mDocument->styles)[index]; }

    // The places of the text's boundaries from 0, measured by style 0 with a walk over the document.
    std::vector<std::int32_t> Measure(const std::string& text, std::int32_t extra = 0,
                                      std::int16_t justification = 0, std::vector<std::uint16_t>* types = nullptr)
    {
        SetText(text);
        std::vector<std::int32_t> places(text.size() + 1, 0);
        const auto count = static_cast<std::int32_t>(text.size());
        if (types)
            types->assign(text.size(), 0xFFFF);
        txeRunWalker walker;
        txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
        walker.walkStyle->styleProcs.charPositions(mDocument, &walker, Bytes(text), count, extra, places.data(),
                                                   types ? types->data() : nullptr, justification, 0, 0, 0);
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
        return places;
    }

    // Inserts one character as typing does: the lines it touched lose their valid flag, and its block is laid out
    // again into the changed range.
    txeChangedRange Type(std::int32_t offset, char character)
    {
        txeChangedRange changed;
        txeBuildBlockLines(mDocument, TypeUnlaidOut(offset, character), &changed, kTxeLayOutChanged);
        txeUnuseMemory(mDocument->blocks);
        return changed;
    }
    // The character put in as typing does, its block's lines left to lay out; the blocks are in use until then.
    txeTextBlock* TypeUnlaidOut(std::int32_t offset, char character)
    {
        std::int32_t blockIndex = 0;
        txeTextBlock* block = txeFindBlock(mDocument, offset, &blockIndex, txeLoadText::No);
        auto* byte = static_cast<char*>(txeInsertRecords(block->text, offset - block->start, 1));
        *byte = character;
        txeUnuseMemory(block->text);
        txeInvalidateBlockLines(mDocument, block, offset, 1);
        block->end += 1;
        for (std::int32_t index = blockIndex + 1; index < txeGetRecordCount(mDocument->blocks); ++index) {
            block[index - blockIndex].start += 1;
            block[index - blockIndex].end += 1;
        }
        SetTextSize(mDocument->textSize + 1);
        txeForgetDocumentPositions(mDocument);
        return block;
    }

    static const std::uint8_t* Bytes(const std::string& text)
    {
        return reinterpret_cast<const std::uint8_t*>(text.data());
    }
};
