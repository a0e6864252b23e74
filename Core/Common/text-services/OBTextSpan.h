// A character range of one text, resolved once, and the questions typing aids ask about its ends.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBRangeSpec;
class OBTextInterface;

class OBTextSpan {
public:
    // The text's selection. The text must outlive the span.
    explicit OBTextSpan(OBTextInterface& text);
    OBTextSpan(OBTextInterface& text, const OBRangeSpec& spec);

    std::int32_t GetStart() const { return mStart; }
    std::int32_t GetEnd() const { return mEnd; }
    std::int32_t Length() const { return mEnd - mStart; }
    // False for an empty span.
    bool StartsWithReturn() const;
    bool EndsWithReturn() const;
    // The paragraphs, with their marks, that hold a caret at the start and at the end.
    OBGenericRange<int> ParagraphAtStart() const;
    OBGenericRange<int> ParagraphAtEnd() const;
    bool EndsInLastParagraph() const;

private:
    bool IsReturnAt(std::int32_t offset) const;
    OBGenericRange<int> ParagraphAt(std::int32_t offset) const;

    std::int32_t mStart = 0x7fffffff;
    std::int32_t mEnd = 0;
    OBTextInterface* mText;
};
