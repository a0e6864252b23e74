/*
 * Cuts an upper-cased heading into intro, location and time of day by working out offsets into
 * mText, then answers questions about a typing position from them. Both constructors end in Parse,
 * which first tries the text as one single part, then looks for the intro, and then for the
 * location and time in what follows it. The order matters, since each step starts from the offsets
 * the one before it left. The getters and position queries only read those offsets.
 */
#include "Common/script-text/typing/OBSceneHeading.h"

#include "Common/script-text/OBSPText.h"

#include <algorithm>

namespace {

std::string UpperCopy(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}

} // namespace

OBSceneHeading::OBSceneHeading(OBSPText& text) : OBTextElement(text)
{
    // The base constructor fills mText, so it can be upper-cased only here, and before Parse,
    // which compares it with upper-cased intros.
    mText = UpperCopy(mText);
    Parse(text.Data().Data());
}

OBSceneHeading::OBSceneHeading(const std::string& heading, const OBSPTextData::Stored& lists)
    : OBTextElement(UpperCopy(OBStringUtil::StraightenQuotes(heading)))
{
    Parse(lists);
}

std::string OBSceneHeading::LocationFromHeading(std::string_view heading, bool trimRight)
{
    const std::size_t space = heading.find(' ');
    if (space == 0 || space == std::string_view::npos)
        return {};
    std::string_view rest = heading.substr(space + 1);
    const auto letter = std::find_if(rest.begin(), rest.end(), [](char c) { return !OBStringUtil::IsWordSeparator(c); });
    rest.remove_prefix(static_cast<std::size_t>(letter - rest.begin()));
    // Only the last " -" ends the location: "INT. HOUSE - KITCHEN - DAY" gives "HOUSE - KITCHEN".
    // Without one, rfind returns npos and the whole rest is kept.
    std::string location(rest.substr(0, rest.rfind(" -")));
    if (trimRight)
        OBStringUtil::TrimRight(location, "\t\r ");
    return location;
}

void OBSceneHeading::Parse(const OBSPTextData::Stored& lists)
{
    mIntroSeparator = lists.mSceneIntroSeparator;
    mTimeSeparator = lists.mTimeOfDaySeparator;
    if (ParseWholeTextAsOnePart(lists))
        return;
    FindIntro(lists);
    FindLocationAndTime(lists);
    if (mTimeEnd <= mTimeStart)
        SettleLocationWithoutTime(lists);
}

bool OBSceneHeading::ParseWholeTextAsOnePart(const OBSPTextData::Stored& lists)
{
    const std::int32_t length = Length();
    // An intro match wins over a location, and a location over a time. With all offsets at the
    // length, PartAt answers kIntro at every position in the text.
    if (OBOccursInEntry(mText, lists.mSmartTypeSceneIntros, OBStringUtil::IgnoreCase::Yes)) {
        mIntroEnd = mLocationStart = mLocationEnd = mTimeStart = mTimeEnd = length;
        return true;
    }
    if (OBOccursInEntry(mText, lists.mSmartTypeLocations, OBStringUtil::IgnoreCase::Yes)) {
        mLocationEnd = mTimeStart = mTimeEnd = length;
        return true;
    }
    if (OBOccursInEntry(mText, lists.mSmartTypeTimesOfDay, OBStringUtil::IgnoreCase::Yes)) {
        // The other offsets stay 0, so a position past 0 lies beyond mLocationEnd and counts as
        // time of day.
        mTimeEnd = length;
        return true;
    }
    return false;
}

void OBSceneHeading::FindIntro(const OBSPTextData::Stored& lists)
{
    // The first separator in the text decides. If it is ". ", "INT. HOUSE" gets an intro end of 3
    // and a location start of 5.
    if (const int separator = OBStringUtil::Find(mText, mIntroSeparator, OBStringUtil::IgnoreCase::No);
        !mIntroSeparator.empty() && separator >= 0) {
        mIntroEnd = separator;
        mLocationStart = separator + static_cast<std::int32_t>(mIntroSeparator.size());
        return;
    }
    // Without a whole separator, a listed intro counts only if a piece of the separator, or
    // nothing, follows it: with "INT" listed and ". " as separator, "INT." ends the intro at 3 and
    // leaves an empty location at 4. Otherwise the intro is empty again. The first entry that
    // begins the text settles it, so list order matters.
    for (const OBNameObject& entry : lists.mSmartTypeSceneIntros) {
        const std::string intro = UpperCopy(entry.GetName());
        if (intro.empty() || mText.compare(0, intro.size(), intro) != 0)
            continue;
        mIntroEnd = static_cast<std::int32_t>(intro.size());
        if (RestFitsSeparator(mIntroEnd, mIntroSeparator))
            mLocationStart = mLocationEnd = Length();
        else
            mIntroEnd = 0;
        return;
    }
}

void OBSceneHeading::FindLocationAndTime(const OBSPTextData::Stored& lists)
{
    const std::int32_t length = Length();
    mTimeEnd = length;
    if (OBOccursInEntry(Slice(mLocationStart, length), lists.mSmartTypeLocations, OBStringUtil::IgnoreCase::Yes)) {
        mLocationEnd = mTimeStart = length;
        return;
    }
    // Goes before the search for a whole separator, because it also recognises one that is only
    // partly typed.
    if (EndLocationAtListedEntry(lists))
        return;
    const int separator = mTimeSeparator.empty() ? -1 : OBStringUtil::FindLast(mText, mTimeSeparator);
    // With " - " as separator, "INT. HOUSE - KITCHEN - DAY" splits at 20: the location keeps its
    // inner dash and the time starts at 23. A separator before the location start is not accepted,
    // nor is -1 for none.
    if (separator >= mLocationStart) {
        mLocationEnd = separator;
        mTimeStart = separator + static_cast<std::int32_t>(mTimeSeparator.size());
    } else {
        mLocationEnd = mTimeStart = length;
    }
}

bool OBSceneHeading::EndLocationAtListedEntry(const OBSPTextData::Stored& lists)
{
    for (const OBNameObject& entry : lists.mSmartTypeLocations) {
        const std::string location = entry.GetName();
        const std::int32_t end = mLocationStart + static_cast<std::int32_t>(location.size());
        if (location.empty() || end > Length() || !OBStringUtil::EqualNoCase(Slice(mLocationStart, end), location))
            continue;
        // For "HOUSE -" with "HOUSE" listed and " - " as separator, the location ends at 5 and the
        // time is empty at 7. If the rest does not fit, later entries are still tried.
        if (RestFitsSeparator(end, mTimeSeparator)) {
            mLocationEnd = end;
            mTimeStart = Length();
            return true;
        }
    }
    return false;
}

void OBSceneHeading::SettleLocationWithoutTime(const OBSPTextData::Stored& lists)
{
    for (const OBNameObject& entry : lists.mSmartTypeLocations) {
        const std::string location = entry.GetName();
        const std::int32_t end = mLocationStart + static_cast<std::int32_t>(location.size());
        if (location.empty() || end > Length() || Slice(mLocationStart, end) != location)
            continue;
        mLocationEnd = end;
        // A listed name that merely begins a longer one must not cut it: with "HOUSE" listed,
        // "HOUSEBOAT" leaves "BOAT", which is no piece of a separator, so the location runs to 9.
        if (end < Length() && !RestFitsSeparator(end, mTimeSeparator))
            mLocationEnd = Length();
        return;
    }
}

bool OBSceneHeading::RestFitsSeparator(std::int32_t offset, const std::string& separator) const
{
    // An empty rest is found in any separator, even an empty one, so a name that ends exactly at
    // the text's end fits too.
    return separator.find(Slice(offset, Length())) != std::string::npos;
}

bool OBSceneHeading::IsAtPartEnd(std::int32_t offset) const
{
    return (offset == mLocationEnd || offset == mTimeStart) && mTimeEnd <= mTimeStart;
}

std::int32_t OBSceneHeading::PartAt(std::int32_t offset) const
{
    // A position on a boundary belongs to the part before it, and one inside a separator to the
    // part after it. In "INT. HOUSE - DAY", split at ". " and " - ", 3 is intro, 4 and 10 are
    // location and 11 is time.
    if (offset <= mIntroEnd)
        return kIntro;
    return offset > mLocationEnd ? kTimeOfDay : kLocation;
}

std::int32_t OBSceneHeading::NextPart(std::int32_t offset) const
{
    return offset > mLocationStart ? kTimeOfDay : kLocation;
}

std::int32_t OBSceneHeading::PartEndWithBlanks(std::int32_t offset) const
{
    if (offset <= mIntroEnd)
        return mIntroEnd;
    if (offset <= mLocationEnd)
        return mLocationEnd;
    return Length();
}

std::string OBSceneHeading::GetIntro() const
{
    return Slice(mIntroStart, mIntroEnd);
}

std::string OBSceneHeading::GetLocation() const
{
    std::string location = Slice(mLocationStart, mLocationEnd);
    OBStringUtil::TrimLeftWhite(location);
    return location;
}

std::string OBSceneHeading::GetTimeOfDay() const
{
    return Slice(mTimeStart, mTimeEnd);
}

std::string OBSceneHeading::SeparatorRestAt(std::int32_t offset, const std::string& introSeparator,
                                            const std::string& timeSeparator) const
{
    const auto restFrom = [](const std::string& separator, std::int32_t skipped) {
        return static_cast<std::size_t>(skipped) < separator.size() ? separator.substr(static_cast<std::size_t>(skipped))
                                                                      : std::string();
    };
    // The characters already typed are skipped: with the location ending at 5 in "HOUSE -", offset
    // 7 leaves the last blank of " - ". Where both ranges hold the offset, the intro separator
    // wins.
    if (offset >= mIntroEnd && offset <= mLocationStart)
        return restFrom(introSeparator, offset - mIntroEnd);
    if (offset >= mLocationEnd && offset <= mTimeStart)
        return restFrom(timeSeparator, offset - mLocationEnd);
    return {};
}
