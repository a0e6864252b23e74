// Per-paragraph records of a text, kept in step with its edits.
#pragma once

#include <cstdint>

class OBAbstractParagraphDataMgr {
public:
    virtual ~OBAbstractParagraphDataMgr() = default;
    // delta characters inserted at the offset, or -delta deleted from it.
    virtual void TextChanged(std::int32_t offset, std::int32_t delta) = 0;
};
