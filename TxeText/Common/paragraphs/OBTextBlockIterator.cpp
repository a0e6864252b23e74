/*
 * Hands out a range's characters as views straight into the engine's blocks, holding the use of
 * one block at a time: each step ends the previous use before it takes the next.
 */
#include "TxeText/Common/paragraphs/OBTextBlockIterator.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

OBTextBlockIterator::OBTextBlockIterator(OBTxeText& text, const OBRangeSpec& spec)
    : mDocument(text.EngineDocument()), mRange(text.GetRange(spec)), mOffset(mRange.mStart)
{
}

std::optional<OBTextBlockIterator::Piece> OBTextBlockIterator::Next()
{
    Release();
    if (mOffset >= mRange.mEnd)
        return std::nullopt;
    std::int32_t left = 0;
    const std::uint8_t* characters = txeTextPointer(mDocument, mOffset, &mBlockText, &left);
    if (!characters) {
        mBlockText = kTxeNoMemory;
        return std::nullopt;
    }
    // Over {10, 30} with 15 characters left in the block, the first piece covers 10 to 25 and the
    // next starts at 25.
    const std::int32_t count = std::min(left, mRange.mEnd - mOffset);
    const Piece piece{mOffset, {reinterpret_cast<const char*>(characters), static_cast<std::size_t>(count)}};
    mOffset += count;
    return piece;
}

void OBTextBlockIterator::Release()
{
    if (mBlockText != kTxeNoMemory)
        txeUnuseMemory(mBlockText);
    mBlockText = kTxeNoMemory;
}
