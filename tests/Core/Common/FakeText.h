// A small text for resolving range specs: paragraphs end with 13, lines and pages
// start where the test says, and a point (x, y) lies over offset y * 10 + x.
#pragma once

#include "Core/Common/text-services/OBRangeSpecAccessor.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// GoogleTest calls this to show a range in a failed expectation, as in "(3, 7)", where it would
// otherwise print raw bytes.
inline void PrintTo(const OBGenericRange<int>& range, std::ostream* out)
{
    *out << "(" << range.mStart << ", " << range.mEnd << ")";
}

class FakeText : public OBRangeSpecAccessor {
public:
    explicit FakeText(std::string text) : mText(std::move(text)) {}

    // Selects from the anchor to the active end, in either direction.
    FakeText& Select(int anchor, int active)
    {
        // The anchor keeps the end where the selection began, while the range is put in order:
        // Select(7, 3) stores anchor 7 and the range 3 to 7.
        mAnchor = anchor;
        mSelection = {std::min(anchor, active), std::max(anchor, active)};
        return *this;
    }
    FakeText& SelectWithoutAnchor(int start, int end)
    {
        // An anchor of -1 stands for none, as it does before the first selection.
        mAnchor = -1;
        mSelection = {start, end};
        return *this;
    }
    // Without line starts every paragraph is one line.
    FakeText& SetLineStarts(std::vector<int> starts)
    {
        mLineStarts = std::move(starts);
        return *this;
    }
    // Starts have to be in ascending order. Unlike lines, pages have no fallback, so asking for a
    // page without setting them throws std::out_of_range.
    FakeText& SetPageStarts(std::vector<int> starts)
    {
        mPageStarts = std::move(starts);
        return *this;
    }
    FakeText& SetVisible(OBGenericRange<int> visible)
    {
        mVisible = visible;
        return *this;
    }
    // The selection becomes a caret after the new characters.
    FakeText& Replace(OBGenericRange<int> range, const std::string& text)
    {
        // Only the text and the selection change. Line and page starts keep their old offsets, so
        // a test that changes the length has to set them again.
        mText.replace(range.mStart, range.mEnd - range.mStart, text);
        // Replacing 2 to 5 with "ab" puts the caret at 4.
        const int caret = range.mStart + static_cast<int>(text.size());
        return SelectWithoutAnchor(caret, caret);
    }
    const std::string& Contents() const { return mText; }

protected:
    // The range includes the closing mark. In "ab\rcd" offset 2, on the mark, gives 0 to 3, and
    // offset 3 gives 3 to 5, the last paragraph ending with the text. An offset outside the text
    // is moved to the nearer end first.
    OBGenericRange<int> ParagraphRangeAt(std::int32_t offset) override
    {
        const int at = Clamp(offset);
        int start = at;
        while (start > 0 && mText[start - 1] != '\r')
            --start;
        const auto mark = mText.find('\r', at);
        return {start, mark == std::string::npos ? Size() : static_cast<int>(mark) + 1};
    }

    // An offset just behind a word still belongs to it: in "ab cd" offset 2 gives 0 to 2. Where
    // neither neighbour is a word character the range is empty. IsWordChar is false outside the
    // text, which is what ends both loops at the edges.
    OBGenericRange<int> WordRangeAt(std::int32_t offset) override
    {
        if (!IsWordChar(offset) && !IsWordChar(offset - 1))
            return {offset, offset};
        int start = offset;
        while (IsWordChar(start - 1))
            --start;
        int end = offset;
        while (IsWordChar(end))
            ++end;
        return {start, end};
    }

    OBGenericRange<int> LineRangeAt(std::int32_t offset) override
    {
        if (mLineStarts.empty())
            return ParagraphRangeAt(offset);
        return Segment(mLineStarts, LastStartAtOrBefore(mLineStarts, offset));
    }

    OBGenericRange<int> PageRange(std::int32_t page) override { return Segment(mPageStarts, page); }
    OBGenericRange<int> SelectionRange() override { return mSelection; }
    OBGenericRange<int> DocumentRange() override { return {0, Size()}; }
    std::int32_t OffsetOf(const OBTextPosition& position) override { return position.GetOffset(*this); }
    std::int32_t OffsetAtPoint(const OBGenericPoint<int>& point) override { return point.mY * 10 + point.mX; }
    std::int32_t AnchorOffset() override { return mAnchor; }
    OBGenericRange<int> VisibleRange() override { return mVisible; }

    std::int32_t CharacterAt(std::int32_t offset) override
    {
        if (offset < 0 || offset >= Size())
            return 0;
        // Bytes above 127 come out negative on any platform, so 0xE9 gives -23. Outside the text
        // the answer is 0.
        return static_cast<signed char>(mText[offset]);
    }

private:
    int Size() const { return static_cast<int>(mText.size()); }
    int Clamp(int offset) const { return std::clamp(offset, 0, Size()); }
    bool IsWordChar(int offset) const
    {
        // The cast is needed because std::isalnum is undefined for negative values other than EOF.
        return offset >= 0 && offset < Size() && std::isalnum(static_cast<unsigned char>(mText[offset]));
    }
    static int LastStartAtOrBefore(const std::vector<int>& starts, int offset)
    {
        // upper_bound finds the first start beyond the offset, and the one before it is wanted.
        // With starts 0, 10, 20 an offset of 10 gives index 1; an offset ahead of the first start
        // gives 0.
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return std::max(0, static_cast<int>(after - starts.begin()) - 1);
    }
    OBGenericRange<int> Segment(const std::vector<int>& starts, int index) const
    {
        const auto i = static_cast<std::size_t>(index);
        // The last segment runs to the end of the text. The checked at() comes first, so an index
        // past the list, or a negative one turned into a huge number, throws before the unchecked
        // access.
        return {starts.at(i), i + 1 < starts.size() ? starts[i + 1] : Size()};
    }

    std::string mText;
    OBGenericRange<int> mSelection;
    int mAnchor = -1;
    std::vector<int> mLineStarts;
    std::vector<int> mPageStarts;
    OBGenericRange<int> mVisible;
};
