/*
 * Cuts a scene heading into intro, location and time of day, all within the constructor. The intro
 * goes first and leaves the rest as the location, from whose end the time is then cut, so the two
 * steps can't change places. A part that isn't found stays empty.
 */
#include "Common/script-text/scenes/OBSceneDynamicSceneHeading.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::string_view kHeadingBlanks = "\t\r ";

std::string TrimmedOf(std::string text, std::string_view set)
{
    OBStringUtil::Trim(text, set);
    return text;
}

// A list entry as it would stand in a typed heading, which is upper case.
bool ListHolds(const std::vector<OBNameObject>& list, const std::string& part, std::string_view trimSet)
{
    // Only the entry is upper-cased, so the part must come in upper case and already trimmed to
    // match.
    return std::any_of(list.begin(), list.end(), [&](const OBNameObject& entry) {
        std::string name = entry.GetName();
        OBStringUtil::ToUpper(name);
        return TrimmedOf(std::move(name), trimSet) == part;
    });
}

} // namespace

OBSceneDynamicSceneHeading::OBSceneDynamicSceneHeading(const OBParagraphRef& heading, const OBScript& script)
{
    Parse(heading.IsValid() ? heading.Text() : std::string(), script.GetText()->Data().Data());
}

OBSceneDynamicSceneHeading::OBSceneDynamicSceneHeading(const std::string& heading, const OBSPTextData::Stored& lists)
{
    Parse(heading, lists);
}

void OBSceneDynamicSceneHeading::Parse(const std::string& heading, const OBSPTextData::Stored& lists)
{
    SplitIntro(heading, lists.mSceneIntroSeparator);
    SplitTime(lists);
}

void OBSceneDynamicSceneHeading::SplitIntro(const std::string& heading, const std::string& introSeparator)
{
    // The whole separator ends the intro, so that "INT./EXT." stays one; without it any one character of the
    // separator does, so "INT." is cut even without its blank.
    std::size_t mark = introSeparator.empty() ? std::string::npos : heading.find(introSeparator);
    if (mark == std::string::npos) {
        const std::string marks = TrimmedOf(introSeparator, kHeadingBlanks);
        mark = marks.empty() ? std::string::npos : heading.find_first_of(marks);
    }
    if (mark == std::string::npos) {
        mLocation = heading;
        return;
    }
    mIntro = heading.substr(0, mark);
    // For "INT." and the separator ". " the mark is 3 and the rest would start at 5, past the size
    // of 4, where substr throws; the location stays empty instead.
    if (mark + introSeparator.size() < heading.size())
        mLocation = heading.substr(mark + introSeparator.size());
}

void OBSceneDynamicSceneHeading::SplitTime(const OBSPTextData::Stored& lists)
{
    const std::string& timeSeparator = lists.mTimeOfDaySeparator;
    const std::string separator = TrimmedOf(timeSeparator, kHeadingBlanks);
    // rfind of an empty string gives the size and not npos, which would pass for a separator at
    // the end.
    const std::size_t found = separator.empty() ? std::string::npos : mLocation.rfind(separator);
    if (found == std::string::npos) {
        OBStringUtil::TrimRight(mLocation, timeSeparator);
        return;
    }
    const std::string trimSet = separator + std::string(kHeadingBlanks);
    const std::string tail = TrimmedOf(mLocation.substr(found), trimSet);
    // Both tests are needed. With "-" as separator, the listed location "DRIVE-IN" stays whole
    // because "IN" is no listed time, while a tail that is a listed time is cut off even from a
    // listed location. An unlisted tail behind an unlisted location still counts as the time.
    if (!ListHolds(lists.mSmartTypeTimesOfDay, tail, trimSet) &&
        ListHolds(lists.mSmartTypeLocations, mLocation, trimSet)) {
        // A known location whose own name holds the separator stays whole.
        OBStringUtil::TrimRight(mLocation, timeSeparator);
        return;
    }
    // For "HOUSE - DAY" the separator is found at 6: the time becomes "DAY" and the location
    // "HOUSE ", whose blank the trim below takes off.
    CutTimeAt(found, trimSet);
    OBStringUtil::TrimRight(mLocation, timeSeparator);
}

void OBSceneDynamicSceneHeading::CutTimeAt(std::size_t separator, const std::string& trimSet)
{
    mTime = TrimmedOf(mLocation.substr(separator), trimSet);
    mLocation.erase(separator);
}
