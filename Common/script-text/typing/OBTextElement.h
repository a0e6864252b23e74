// One paragraph's text split into the parts smart type completes. Made for one key and thrown away: it copies the
// paragraph, parses it at once and answers questions about offsets counted from the paragraph's start.
#pragma once

#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class OBSPText;

class OBTextElement {
public:
    // The parts smart type completes; Whole is a paragraph that is one part.
    enum Part : std::int32_t {
        kNoPart = -1,
        kName = 0,
        kExtension = 1,
        kIntro = 2,
        kLocation = 3,
        kTimeOfDay = 4,
        kTransition = 5,
        kWhole = 6
    };

    // The paragraph at the selection, quotes made straight.
    explicit OBTextElement(OBSPText& text);
    explicit OBTextElement(std::string text);
    virtual ~OBTextElement() = default;

    virtual bool IsAtPartEnd(std::int32_t offset) const;
    virtual std::int32_t PartAt(std::int32_t offset) const;
    // Without keepBlanks, spaces that end the part are left out.
    std::int32_t PartEnd(std::int32_t offset, bool keepBlanks) const;
    virtual std::int32_t NextPart(std::int32_t offset) const;

    const std::string& GetText() const { return mText; }
    bool IsEmpty() const { return mText.empty(); }

protected:
    virtual std::int32_t PartEndWithBlanks(std::int32_t offset) const;
    std::int32_t Length() const { return static_cast<std::int32_t>(mText.size()); }
    // The text of [start, end), the ends clamped to the text.
    std::string Slice(std::int32_t start, std::int32_t end) const;

    std::string mText;
};

// The text occurs, case ignored or not, inside one of the entries (an entry equal to it counts).
template <class Entry>
bool OBOccursInEntry(const std::string& text, const std::vector<Entry>& entries, OBStringUtil::IgnoreCase ignoreCase)
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return OBStringUtil::Find(entry.GetName(), text, ignoreCase) >= 0;
    });
}
