// The clipboard scrap of a styled text, and how a target makes room to take it as whole paragraphs.
#pragma once

#include "TxeText/Common/clipboard/OBTxeScrapBase.h"

#include <cstdint>

class OBTxeScrapText : public OBTxeScrapBase {
public:
    // The kind, the text and the smart-paste state, each text and state as a nested object. Reading makes a new
    // text; a kind other than this scrap's own is refused as a damaged file, but for a screenplay's scrap read as a
    // text's, whose text is taken without what the screenplay adds.
    void Read(OBIStream& stream) override;
    // Throws OBAssert for a scrap holding no text.
    void Write(OBOStream& stream) const override;

    // Breaks the target's paragraph at the offset so that the scrap goes in as paragraphs of its own; answers the
    // offset at which to paste.
    virtual std::int32_t PrepareTarget(OBTxeText& target, std::int32_t offset);
};
