// A text block's characters for a pagination pass to read, loaded when the engine dropped them; good while it lasts.
#pragma once

#include "text-engine/txeMemory.h"
#include "text-engine/txeRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class OBBlockText {
public:
    // Ends a paragraph in a block's characters.
    static constexpr std::uint8_t kReturn = 13;

    OBBlockText(txeDocument* document, txeTextBlock* block) : mBlock(block)
    {
        if (block->text == kTxeNoMemory)
            document->hooks.LoadBlockTextHook(document, block);
        mCharacters = static_cast<const char*>(txeUseMemory(block->text));
    }
    ~OBBlockText() { txeUnuseMemory(mBlock->text); }
    OBBlockText(const OBBlockText&) = delete;
    OBBlockText& operator=(const OBBlockText&) = delete;

    std::string_view Characters() const
    {
        return {mCharacters, static_cast<std::size_t>(mBlock->end - mBlock->start)};
    }

private:
    txeTextBlock* mBlock;
    const char* mCharacters;
};
