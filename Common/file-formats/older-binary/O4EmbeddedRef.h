// The data of an object embedded in an older text: its kind first, 1 for a script note.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>

inline constexpr std::int16_t kO4ScriptNoteKind = 1;

class O4EmbeddedRef : public O4PackObject {
public:
    std::int16_t kind = 0;

    std::unique_ptr<O4PackObject> NewInstance() const override;
    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;

protected:
    // What every writer of an embedded record put behind its fields.
    static void WriteReserve(txeFileWalker* walker);
};
