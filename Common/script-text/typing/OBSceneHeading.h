// A scene heading split into its intro, location and time of day, using the script's lists and its two separators
// to tell where a part being typed ends.
#pragma once

#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/typing/OBTextElement.h"

#include <string_view>

class OBSceneHeading : public OBTextElement {
public:
    // The heading at the selection.
    explicit OBSceneHeading(OBSPText& text);
    // A given heading against a text's lists.
    OBSceneHeading(const std::string& heading, const OBSPTextData::Stored& lists);

    // Without the script's lists: what follows the heading's first space, from its first letter or digit, up to its
    // last " -"; empty for a heading with no space or one that starts with a space. Trailing blanks go when asked.
    static std::string LocationFromHeading(std::string_view heading, bool trimRight);

    bool IsAtPartEnd(std::int32_t offset) const override;
    std::int32_t PartAt(std::int32_t offset) const override;
    std::int32_t NextPart(std::int32_t offset) const override;

    std::string GetIntro() const;
    // Without the blanks before it.
    std::string GetLocation() const;
    std::string GetTimeOfDay() const;
    // The part of a separator still missing at the offset; empty outside the room of the two separators.
    std::string SeparatorRestAt(std::int32_t offset, const std::string& introSeparator,
                                const std::string& timeSeparator) const;

protected:
    std::int32_t PartEndWithBlanks(std::int32_t offset) const override;

private:
    void Parse(const OBSPTextData::Stored& lists);
    bool ParseWholeTextAsOnePart(const OBSPTextData::Stored& lists);
    void FindIntro(const OBSPTextData::Stored& lists);
    void FindLocationAndTime(const OBSPTextData::Stored& lists);
    bool EndLocationAtListedEntry(const OBSPTextData::Stored& lists);
    void SettleLocationWithoutTime(const OBSPTextData::Stored& lists);
    // The rest of the text from the offset occurs inside the separator.
    bool RestFitsSeparator(std::int32_t offset, const std::string& separator) const;

    std::string mIntroSeparator;
    std::string mTimeSeparator;
    std::int32_t mIntroStart = 0;
    std::int32_t mIntroEnd = 0;
    std::int32_t mLocationStart = 0;
    std::int32_t mLocationEnd = 0;
    std::int32_t mTimeStart = 0;
    std::int32_t mTimeEnd = 0;
};
