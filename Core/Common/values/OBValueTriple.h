// One tab stop: its position, its kind and a third value (1 for stops read from a document).
#pragma once

#include <cstdint>

class OBValueTriple {
public:
    OBValueTriple(std::int32_t position, std::int32_t type, std::int32_t third)
        : mPosition(position), mType(type), mThird(third)
    {
    }

    std::int32_t GetFirst() const { return mPosition; }
    std::int32_t GetSecond() const { return mType; }
    void SetSecond(std::int32_t type) { mType = type; }
    std::int32_t GetThird() const { return mThird; }

private:
    std::int32_t mPosition;
    std::int32_t mType; // 0 to 4
    std::int32_t mThird;
};
