// A script note embedded in an older text: the note's own text as an engine file image, and its values.
#pragma once

#include "Common/file-formats/older-binary/O4EmbeddedRef.h"

#include <vector>

class O4ScriptNoteEmbeddedRef : public O4EmbeddedRef {
public:
    std::vector<std::uint8_t> image;
    std::int16_t c = 0;
    std::int32_t d = 0;
    std::int32_t e = 0;
    txeRect bounds{};

    std::unique_ptr<O4PackObject> NewInstance() const override;
    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
