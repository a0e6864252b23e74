/*
 * Collects the script's scene headings in batches, then writes the whole report at once. Each
 * DoStep moves mNextScene forward and appends to mEntries; the step that reaches the last scene
 * goes on to WriteReport. Script order writes mEntries as collected, while the other choices sort
 * them and write an outline three levels deep. mChoice decides which heading part lands in an
 * entry's first, second and third slot, so sorting and grouping compare slots without knowing
 * which part they hold. Groups finds only neighbouring equals, so SortEntries must run before
 * WriteOutline.
 */
#include "Common/script-reports/OBLocationCountReport.h"

#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/typing/OBSceneHeading.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

namespace {

// The leading space lets callers append the count straight to a heading: 3 gives " (3)".
std::string CountText(std::ptrdiff_t count)
{
    return " (" + std::to_string(count) + ")";
}

} // namespace

// The slots are filled in this order, so the first part gives the outline's top level. Script
// order is never grouped, but its lines still need the parts, so it shares the order of the scene
// intro sort. A choice of 0, from a sort text ChoiceIndex did not find, gives kNoPart, and
// MakeEntry then leaves the texts empty.
std::array<OBLocationEntry::OBHeadingPart, 3> OBLocationCountReport::GroupingOrder(std::int32_t choice)
{
    switch (choice) {
    case kSceneOrder:
    case kBySceneIntro: return {OBLocationEntry::kIntroPart, OBLocationEntry::kLocationPart, OBLocationEntry::kTimePart};
    case kByLocation:
    case kMostScenesFirst:
    case kFewestScenesFirst: return {OBLocationEntry::kLocationPart, OBLocationEntry::kIntroPart, OBLocationEntry::kTimePart};
    case kByTimeOfDay: return {OBLocationEntry::kTimePart, OBLocationEntry::kLocationPart, OBLocationEntry::kIntroPart};
    default: return {OBLocationEntry::kNoPart, OBLocationEntry::kNoPart, OBLocationEntry::kNoPart};
    }
}

// The third text does not stand for an empty third part: WriteHeadingLine uses it just where all
// three parts are empty. Script order gets empty strings here, since WriteSceneOrder takes no
// placeholders.
std::array<std::string, 3> OBLocationCountReport::Placeholders(std::int32_t choice)
{
    const auto text = [](std::int32_t index) { return OBReportImp::OmbrelString(index); };
    switch (choice) {
    case kByLocation:
    case kMostScenesFirst:
    case kFewestScenesFirst: return {text(kNoLocation), text(kNoSceneIntro), text(kEmptyHeading)};
    case kBySceneIntro: return {text(kNoSceneIntro), text(kNoLocation), text(kEmptyHeading)};
    case kByTimeOfDay: return {text(kNoTimeOfDay), text(kNoLocation), text(kEmptyHeading)};
    default: return {};
    }
}

// The preferences keep the sort as its text, so it is matched against entries 87 to 92 of the
// string list; a text that matches none leaves mChoice at 0.
OBLocationCountReport::OBLocationCountReport(const std::string& documentName, OBSPText& source,
                                             OBMultiPageText& result, OBLocationReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mChoice(ChoiceIndex(prefs.GetSortChoice(), kSceneOrder, kByTimeOfDay))
{
}

std::uint32_t OBLocationCountReport::GetStepCount()
{
    // The same unit as the position DoStep reports, so a heading at offset 5000 of 20000 stands
    // for a quarter of the work.
    return static_cast<std::uint32_t>(Source().TextLength());
}

std::string OBLocationCountReport::ReportName() const
{
    return OmbrelString(86);
}

std::string OBLocationCountReport::ProgressTitle() const
{
    return OmbrelString(85);
}

// With 250 scenes the calls collect 100, 100 and 50 headings, and the third also writes the report
// and returns false. A script without scenes finishes in its first call.
bool OBLocationCountReport::DoStep(std::uint32_t& position)
{
    if (position == 0 && mNextScene == 0) {
        SetUpPages();
        WriteHeading();
    }
    CollectHeadings(position);
    if (mNextScene == Source().Script().GetSceneCount()) {
        position = static_cast<std::uint32_t>(Source().TextLength());
        WriteReport();
        return false;
    }
    return true;
}

// The script's scene list holds its scene headings in text order.
void OBLocationCountReport::CollectHeadings(std::uint32_t& position)
{
    const OBScript& script = Source().Script();
    for (std::int32_t count = 0; count < kHeadingsPerStep && mNextScene < script.GetSceneCount(); ++count) {
        const std::int32_t offset = script.GetScene(mNextScene++).Offset();
        mEntries.push_back(MakeEntry(offset));
        position = static_cast<std::uint32_t>(offset);
    }
}

OBLocationEntry OBLocationCountReport::MakeEntry(std::int32_t offset) const
{
    OBLocationEntry entry;
    entry.mPosition = offset;
    const std::array<OBLocationEntry::OBHeadingPart, 3> order = GroupingOrder(mChoice);
    if (order[0] == OBLocationEntry::kNoPart)
        return entry;
    const OBSceneHeading heading(Source().GetText(OBRangeSpec(Source().ParagraphWithoutReturn(offset)), false, true),
                                 Source().Data().Data());
    const auto text = [&heading](OBLocationEntry::OBHeadingPart part) {
        switch (part) {
        case OBLocationEntry::kIntroPart: return heading.GetIntro();
        case OBLocationEntry::kLocationPart: return heading.GetLocation();
        default: return heading.GetTimeOfDay();
        }
    };
    // An intro INT., a location HOUSE and a time DAY are stored as DAY, HOUSE, INT. under the time
    // of day sort, and as HOUSE, INT., DAY under the location sorts. The kinds are kept beside the
    // texts so that PartText can find a part again.
    entry.mFirstKind = order[0];
    entry.mFirst = text(order[0]);
    entry.mSecondKind = order[1];
    entry.mSecond = text(order[1]);
    entry.mThirdKind = order[2];
    entry.mThird = text(order[2]);
    return entry;
}

void OBLocationCountReport::WriteReport()
{
    if (mChoice == kSceneOrder) {
        WriteSceneOrder();
        return;
    }
    SortEntries();
    WriteOutline();
}

// Stable, so that equal headings keep script order and the earliest one gives the page.
void OBLocationCountReport::SortEntries()
{
    std::stable_sort(mEntries.begin(), mEntries.end(), OBLocationEntry::Less);
    if (mChoice != kMostScenesFirst && mChoice != kFewestScenesFirst)
        return;
    // The sizes compared are those of the first-slot groups, here the locations. Groups of 2, 5
    // and 2 headings come out as 5, 2, 2 with most first, and the two equal ones stay in text
    // order because this sort is stable too.
    std::vector<Group> groups = Groups({mEntries.cbegin(), mEntries.cend()}, &OBLocationEntry::mFirst);
    const bool mostFirst = mChoice == kMostScenesFirst;
    std::stable_sort(groups.begin(), groups.end(), [mostFirst](const Group& a, const Group& b) {
        const auto sizeA = std::distance(a.first, a.second);
        const auto sizeB = std::distance(b.first, b.second);
        return mostFirst ? sizeA > sizeB : sizeA < sizeB;
    });
    // The groups are iterators into mEntries, so the new order is built in a second vector and
    // moved in last; writing into mEntries directly would overwrite entries still to be copied.
    Entries ordered;
    ordered.reserve(mEntries.size());
    for (const Group& group : groups)
        ordered.insert(ordered.end(), group.first, group.second);
    mEntries = std::move(ordered);
}

void OBLocationCountReport::WriteSceneOrder()
{
    const OBReportLineFormat format = LineFormat(kDetailLine);
    for (const OBLocationEntry& entry : mEntries) {
        ApplyElement(format);
        const std::string page = "P." + PageLabelOf(entry.mPosition);
        const std::string time = TimeText(entry);
        // Only the intro and location are shortened; the time and page keep their full width. With
        // indents of 72 and 540 and 100 points for time and page, 540 - 100 - 72 - 18 leaves 350.
        const std::int32_t width =
            format.RightIndent() - TextWidth(time + page, format.Font()) - format.LeftIndent() - kMargin;
        SetRightTab(format);
        Insert(Truncate(PlaceText(entry), width, format.Font()) + time + "\t" + page + "\r");
    }
}

void OBLocationCountReport::WriteOutline()
{
    const std::array<std::string, 3> placeholders = Placeholders(mChoice);
    for (const Group& group : Groups({mEntries.cbegin(), mEntries.cend()}, &OBLocationEntry::mFirst))
        WriteFirstLevelGroup(group, placeholders);
}

void OBLocationCountReport::WriteFirstLevelGroup(const Group& group, const std::array<std::string, 3>& placeholders)
{
    const std::ptrdiff_t size = std::distance(group.first, group.second);
    // Groups makes no empty range, so the first entry can be read, and its text is shared by the
    // whole group.
    const std::string& first = group.first->mFirst;
    ApplyElement(LineFormat(kGroupHeadingLine));
    Insert("\r" + (first.empty() ? placeholders[0] : first) + " (" + std::to_string(size) + " " +
           OmbrelString(size < 2 ? kSceneWord : kScenesWord) + ")\r");
    // Splits within this group alone, so the same second text under another first text is counted
    // apart.
    for (const Group& second : Groups(group, &OBLocationEntry::mSecond))
        WriteSecondLevelGroup(second, placeholders);
}

void OBLocationCountReport::WriteSecondLevelGroup(const Group& group, const std::array<std::string, 3>& placeholders)
{
    const std::string& second = group.first->mSecond;
    ApplyElement(LineFormat(kSecondHeadingLine, 1));
    Insert("\r" + (second.empty() ? placeholders[1] : second) + CountText(std::distance(group.first, group.second)) +
           "\r");
    for (const Group& third : Groups(group, &OBLocationEntry::mThird))
        WriteHeadingLine(third, placeholders[2]);
}

// The entries of the group agree in all three texts, so the first one speaks for them and the
// count tells how many headings share the line.
void OBLocationCountReport::WriteHeadingLine(const Group& group, const std::string& placeholder)
{
    const OBLocationEntry& entry = *group.first;
    const OBReportLineFormat format = LineFormat(kDetailLine, 2);
    ApplyElement(format);
    const std::string page = "P." + PageLabelOf(entry.mPosition);
    const std::string time = TimeText(entry);
    const std::string count = CountText(std::distance(group.first, group.second));
    std::string line;
    if (entry.mFirst.empty() && entry.mSecond.empty() && entry.mThird.empty()) {
        line = placeholder + count;
    } else {
        // The count is kept whole here as well, and the two indent steps move the left edge in by
        // 36 points, from 72 to 108 with the default formats.
        const std::int32_t width =
            format.RightIndent() - TextWidth(time + count + page, format.Font()) - format.LeftIndent() - kMargin;
        line = Truncate(PlaceText(entry), width, format.Font()) + time + count;
    }
    SetRightTab(format);
    Insert(line + "\t" + page + "\r");
}

// The parts are asked for by kind because the slot they sit in changes with the sort.
std::string OBLocationCountReport::PlaceText(const OBLocationEntry& entry) const
{
    const std::string& intro = entry.PartText(OBLocationEntry::kIntroPart);
    const std::string& location = entry.PartText(OBLocationEntry::kLocationPart);
    return intro.empty() ? location : intro + Source().Data().Data().mSceneIntroSeparator + location;
}

std::string OBLocationCountReport::TimeText(const OBLocationEntry& entry) const
{
    const std::string& time = entry.PartText(OBLocationEntry::kTimePart);
    return time.empty() ? std::string() : Source().Data().Data().mTimeOfDaySeparator + time;
}

// Texts A, A, B give two ranges, of 2 and 1 entries; unsorted A, B, A would give three. The entry
// at start equals itself, so each range holds at least one entry and the loop moves on. An empty
// range gives no groups.
std::vector<OBLocationCountReport::Group> OBLocationCountReport::Groups(const Group& range,
                                                                        std::string OBLocationEntry::*member)
{
    std::vector<Group> groups;
    for (auto start = range.first; start != range.second;) {
        const auto end = std::find_if(start, range.second,
                                      [&](const OBLocationEntry& entry) { return entry.*member != (*start).*member; });
        groups.emplace_back(start, end);
        start = end;
    }
    return groups;
}
