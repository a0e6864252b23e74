// A stretch of one column's text and where it leads. Offsets, lengths and targets stay the file's texts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace advice {

// Pages hold links through shared pointers, so a setter called on one is seen by everyone holding
// that link. The class checks no values; whoever fills it answers for offsets, lengths and column
// numbers.
class Link {
public:
    Link() = default;
    Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type);
    Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type, std::int32_t column);
    Link(std::string offset, std::string length, std::string linkToPage, std::int32_t type, std::int32_t column,
         std::string filename);

    const std::string& GetOffset() const { return mOffset; }
    void SetOffset(std::string offset) { mOffset = std::move(offset); }
    const std::string& GetLength() const { return mLength; }
    void SetLength(std::string length) { mLength = std::move(length); }
    const std::string& GetLinkToPage() const { return mLinkToPage; }
    void SetLinkToPage(std::string page) { mLinkToPage = std::move(page); }
    std::int32_t GetType() const { return mType; }
    void SetType(std::int32_t type) { mType = type; }
    std::int32_t GetColumn() const { return mColumn; }
    void SetColumn(std::int32_t column) { mColumn = column; }
    const std::string& GetFilename() const { return mFileName; }
    void SetFilename(std::string name) { mFileName = std::move(name); }

    void SetCoordinates(std::int32_t x, std::int32_t y);
    void GetCoordinates(std::int32_t& x, std::int32_t& y) const;

private:
    // Offset and length together identify a link in Page's lookups, which compare the strings
    // exactly. Rewriting "5" as "05" would make the link unfindable under its old text.
    std::string mOffset;
    std::string mLength;
    std::string mLinkToPage;
    // No constructor takes coordinates; they are set separately afterwards.
    std::int32_t mXpos = 0;
    std::int32_t mYpos = 0;
    std::int32_t mType = 0;
    // 0 means that no column was given, since a page's columns count from 1.
    std::int32_t mColumn = 0;
    std::string mFileName;
};

} // namespace advice
