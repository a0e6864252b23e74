// A list of the tag document that its stored form cannot hold, that a stream ends inside, or that holds a
// number the program cannot go on from; the message names the list or the field. Bytes that are no tag document at all carry the code kNotATagFile.
#pragma once

#include "platform/rbframework/RuntimeException.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

class TagFormatException : public RuntimeException {
public:
    static constexpr std::int32_t kNotATagFile = 1;

    using RuntimeException::RuntimeException;

    bool IsNotATagFile() const { return GetCode() == kNotATagFile; }

    // The largest ID a stored list may hold; an addition numbers within it.
    static constexpr std::int32_t kHighestStoredID = std::numeric_limits<std::int32_t>::max() - 1;

    // Throws, naming the field, when a value read lies outside what the program can go on from.
    static void CheckWithin(std::int32_t value, std::int32_t lowest, std::int32_t highest, std::string_view field)
    {
        if (value < lowest || value > highest)
            throw TagFormatException("The " + std::string(field) + " " + std::to_string(value) +
                                     " is damaged: it must lie between " + std::to_string(lowest) + " and " +
                                     std::to_string(highest) + ".");
    }
};
