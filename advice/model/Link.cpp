/*
 * Builds links in steps, each longer constructor handing the shared arguments to the shorter one
 * and adding its own value, and stores the drawing coordinates as a pair.
 */
#include "advice/model/Link.h"

#include <utility>

namespace advice {

Link::Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type)
    : mOffset(std::move(offset)), mLength(std::move(length)), mLinkToPage(std::move(linkToPage)), mType(type)
{
}

Link::Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type, std::int32_t column)
    : Link(std::move(offset), std::move(length), std::move(linkToPage), type)
{
    // Assigned in the body because a delegating constructor cannot initialise members itself.
    mColumn = column;
}

Link::Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type, std::int32_t column,
           std::string filename)
    : Link(std::move(offset), std::move(length), std::move(linkToPage), type, column)
{
    mFileName = std::move(filename);
}

void Link::SetCoordinates(std::int32_t x, std::int32_t y)
{
    mXpos = x;
    mYpos = y;
}

// Gives 0, 0 until SetCoordinates has been called.
void Link::GetCoordinates(std::int32_t& x, std::int32_t& y) const
{
    x = mXpos;
    y = mYpos;
}

} // namespace advice
