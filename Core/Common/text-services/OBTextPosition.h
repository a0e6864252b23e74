// One offset of a text, named absolutely or as an end of a range spec.
#pragma once

#include "Core/Common/text-services/OBNestedRangeSpec.h"

#include <cstdint>

class OBRangeSpecAccessor;

class OBTextPosition {
public:
    enum class Kind : std::int32_t { Offset = 0, EndOfSpec = 1 };

    explicit OBTextPosition(std::int32_t offset);
    explicit OBTextPosition(const OBRangeSpecStartOrEnd& spec);

    Kind GetKind() const { return mKind; }
    std::int32_t GetOffset(OBRangeSpecAccessor& accessor) const;

private:
    Kind mKind;
    OBRangeSpecStartOrEnd mSpec;
    std::int32_t mOffset = 0;
};
