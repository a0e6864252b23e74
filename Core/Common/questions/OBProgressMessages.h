// The progress notifications that readers post while they work, and that every open progress
// dialog shows.
#pragma once

#include "Core/Common/base/OBMessage.h"

#include <cstdint>
#include <string>
#include <utility>

namespace OBProgressMessages {

inline const std::string kStartProgress = "Start Progress";
inline const std::string kIncrementProgress = "Increment Progress";
inline const std::string kStopProgress = "Stop Progress";

class OBStartProgressMessage : public OBMessage {
public:
    OBStartProgressMessage(std::string text, std::pair<std::int32_t, std::int32_t> range)
        : mText(std::move(text)), mRange(range)
    {
    }
    std::string GetName() const override { return kStartProgress; }
    const std::string& GetText() const { return mText; }
    std::pair<std::int32_t, std::int32_t> GetRange() const { return mRange; }

private:
    std::string mText;
    std::pair<std::int32_t, std::int32_t> mRange;
};

class OBIncrementProgressMessage : public OBMessage {
public:
    // An empty text leaves the shown message as it is.
    OBIncrementProgressMessage(std::int32_t amount, std::string text) : mText(std::move(text)), mAmount(amount) {}
    std::string GetName() const override { return kIncrementProgress; }
    const std::string& GetText() const { return mText; }
    std::int32_t GetAmount() const { return mAmount; }

private:
    std::string mText;
    std::int32_t mAmount;
};

} // namespace OBProgressMessages
