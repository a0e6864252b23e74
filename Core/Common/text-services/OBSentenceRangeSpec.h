// The sentence around the start of the inner range, within its paragraph.
#pragma once

#include "Core/Common/text-services/OBNestedRangeSpec.h"

// Only ".", "?" and "!" end a sentence and only the blank counts as space. The range runs
// from the sentence's first character to the next sentence's first character (the blanks
// between them included); a caret on a terminator or in the blanks after one belongs to the
// following sentence. The paragraph mark is never part of a sentence.
class OBSentenceRangeSpec : public OBNestedRangeSpec {
public:
    OBSentenceRangeSpec() = default;
    explicit OBSentenceRangeSpec(const OBRangeSpec& inner);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
};
