// A piece of text with the offset at which it starts in its text.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBSentence {
public:
    OBSentence(std::string text, std::int32_t offset);
    virtual ~OBSentence() = default;

    OBGenericRange<int> GetRange() const;
    // Without the trailing blanks and carriage returns; (0, 0) for an empty text.
    OBGenericRange<int> GetTrimmedRange() const;

private:
    std::string mText;
    std::int32_t mOffset;
};
