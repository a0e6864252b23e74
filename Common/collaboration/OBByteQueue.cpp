/*
 * Holds bytes as the strings they arrived in and hands them out in order, across string
 * boundaries. The size counts the bytes still waiting, while a separate offset marks how much of
 * the first string is gone.
 */
#include "Common/collaboration/OBByteQueue.h"

#include <algorithm>
#include <cstring>

void OBByteQueue::Append(std::string bytes)
{
    // Keeps stored strings non-empty, so each pass of the loops below moves at least one byte.
    if (bytes.empty())
        return;
    mSize += bytes.size();
    mStrings.push_back(std::move(bytes));
}

bool OBByteQueue::Peek(char* buffer, std::size_t count) const
{
    if (count > mSize)
        return false;
    std::size_t skip = mFrontTaken;
    for (auto string = mStrings.begin(); count > 0; ++string) {
        const std::size_t part = std::min(count, string->size() - skip);
        std::memcpy(buffer, string->data() + skip, part);
        buffer += part;
        count -= part;
        skip = 0;
    }
    return true;
}

std::string OBByteQueue::Take(std::size_t count)
{
    // Without this limit the loop would reach for the front of an empty queue.
    count = std::min(count, mSize);
    std::string taken;
    // A whole first string moves out without a copy.
    if (mFrontTaken == 0 && !mStrings.empty() && mStrings.front().size() == count) {
        taken = std::move(mStrings.front());
        mStrings.pop_front();
        mSize -= count;
        return taken;
    }
    taken.reserve(count);
    while (taken.size() < count) {
        std::string& front = mStrings.front();
        // With "abc" and "defg" queued and one byte gone, taking 4 gives "bc", then "de", and
        // leaves the offset at 2.
        const std::size_t part = std::min(count - taken.size(), front.size() - mFrontTaken);
        taken.append(front, mFrontTaken, part);
        mFrontTaken += part;
        if (mFrontTaken == front.size()) {
            mStrings.pop_front();
            mFrontTaken = 0;
        }
    }
    mSize -= count;
    return taken;
}
