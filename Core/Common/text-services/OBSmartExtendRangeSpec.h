// The inner range widened so that cutting or clearing it leaves no double or missing blank.
#pragma once

#include "Core/Common/text-services/OBNestedRangeSpec.h"

#include <cstdint>

class OBSmartExtendRangeSpec : public OBNestedRangeSpec {
public:
    static constexpr std::int32_t kKeepParagraphMark = 0;
    // A whole paragraph that is not the last one takes its mark along.
    static constexpr std::int32_t kWithParagraphMark = 1; // any non-zero value

    // Over the selection.
    OBSmartExtendRangeSpec();
    OBSmartExtendRangeSpec(const OBRangeSpec& inner, std::int32_t mark);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    std::int32_t mMark = kKeepParagraphMark;
};
