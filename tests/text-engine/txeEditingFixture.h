// A measured document in a 60-point column shown whole in a window, with helpers to type, insert and read it back.
#pragma once

#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <string>
#include <vector>

// A 60-point column (10 characters of 6 points) shown whole in a window.
class txeEditingFixture : public txeMeasuringFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it supplies the document whose shapes are changed
        // here.
        txeMeasuringFixture::SetUp();
        // The order is top, left, bottom, right, so this is 1000 high and 60 wide. Text area and
        // window share it, and the bounds of each are recomputed after its rectangle changes.
        const txeRect page{0, 0, 1000, 60};
        txeSetShapeRect(mDocument->pageArea, &page);
        txeComputeShapeBounds(mDocument->pageArea);
        txeSetShapeRect(mDocument->visibleArea, &page);
        txeComputeShapeBounds(mDocument->visibleArea);
    }

    // Control bytes take the same path as letters, so "\x08" acts as a key and does not become
    // text. Nothing is drawn unless a test passes another mode.
    void Type(const std::string& text, std::int16_t mode = kTxeDrawNone, std::uint32_t flags = 0)
    {
        txeInsertTyped(mHandle, Bytes(text), static_cast<std::int32_t>(text.size()), -1, kTxeInputTyped, flags,
                       mode);
    }
    // An offset of -1 inserts at the caret, so one call after another builds up the text.
    void Insert(const std::string& text, std::int32_t offset = -1, std::int16_t mode = kTxeDrawNone)
    {
        txeInsertTyped(mHandle, Bytes(text), static_cast<std::int32_t>(text.size()), offset, kTxeInputString,
                       kTxeKeyPlain, mode);
    }

    std::string Text()
    {
        std::string all;
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
            all += BlockText(index);
        return all;
    }

    std::vector<std::string> DrawnTexts()
    {
        std::vector<std::string> texts;
        for (const auto& drawn : mGraphics.drawn)
            texts.push_back(drawn.text);
        return texts;
    }

    std::int32_t Caret() { return txeSelectionStart(mHandle); }
    void Select(std::int32_t start, std::int32_t end)
    {
        txeSelectOffsets(mHandle, start, end, kTxeClickCharacters, txeDraw::No);
    }
    // Copies the records out so that a test can hold them across later edits. The count includes
    // the entry that closes the list: a document with one run gives two.
    std::vector<txeRun> Runs(txeMemory runs)
    {
        std::vector<txeRun> all(static_cast<std::size_t>(txeGetRecordCount(runs)));
        txeMemoryUse<txeRun> entries(runs);
        std::copy(entries.get(), entries.get() + all.size(), all.begin());
        return all;
    }
};

