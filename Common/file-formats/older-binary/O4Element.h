// An element definition; its name is the record's name.
#pragma once

#include "Common/file-formats/older-binary/O4FontPackObject.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

// Keeps an element's nested font, its returnName and an array of shorts indexed by Value. The
// enumerators are stored positions, so inserting or reordering one would shift the values read
// from existing files; kValueCount sizes the array.
class O4Element : public O4Record<O4Element> {
public:
    enum Value {
        kStyleSheet,
        kParagraphStyle,
        kLeftIndent,
        kRightIndent,
        kSpaceBefore,
        kShortcut,
        kNewPage,
        kSpacing,
        // Holds its place so that kPaginateAs stays at index 9.
        kUnused,
        kPaginateAs,
        kValueCount
    };

    O4FontPackObject font;
    std::string returnName;
    std::array<std::int16_t, kValueCount> values{};

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
