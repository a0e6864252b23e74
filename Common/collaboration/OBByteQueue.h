// Bytes in arrival order, kept as the strings they came in. Taking from the front never copies what stays,
// so a long stream taken in small pieces costs time in proportion to its length.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class OBByteQueue {
public:
    // An empty string adds nothing.
    void Append(std::string bytes);
    std::size_t Size() const { return mSize; }
    bool IsEmpty() const { return mSize == 0; }
    // Copies the first `count` bytes without taking them; false, copying nothing, when fewer are queued.
    bool Peek(char* buffer, std::size_t count) const;
    // Takes the first `count` bytes, or fewer when fewer are queued.
    std::string Take(std::size_t count);

private:
    std::deque<std::string> mStrings;
    // Bytes of the first string already taken.
    std::size_t mFrontTaken = 0;
    std::size_t mSize = 0;
};
