/*
 * Turns a typed page range into one skipped flag per page and steps through the unskipped pages in
 * printing order. The constructor parses the range first and then places the cursor, since the
 * starting page depends on the flags. Start, Next and, on request, SeekTo leave it to
 * MoveToSelected to pass over skipped pages; a cursor of -1 means that no page is left. Changing
 * the flags later does not move the cursor.
 */
#include "TxeText/Common/printing/OBPageNavigator.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kNoSuchPageBefore = 18;
constexpr std::int32_t kUnexpectedCharacter = 230;
constexpr std::int32_t kNoSuchPageAfter = 231;

bool IsLabelCharacter(char c)
{
    // The cast keeps isalnum defined for bytes above 127 where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

OBPageNavigator::OBPageNavigator(std::int32_t pageCount, bool backwards, const std::string& rangeText,
                                 const LabelLookup& lookup)
    : mSkipped(static_cast<std::size_t>(std::max(pageCount, 0)), false), mBackwards(backwards)
{
    ParseRange(rangeText, lookup);
    Start();
}

void OBPageNavigator::ReportError() const
{
    if (!mError.empty())
        OBShowAlert(mError, {}, 0, OBDialogTypeCaution);
}

void OBPageNavigator::Start()
{
    mCurrent = mBackwards ? PageCount() - 1 : 0;
    MoveToSelected();
}

void OBPageNavigator::SeekTo(std::int32_t page, bool skipIfSkipped)
{
    mCurrent = InRange(page) ? page : -1;
    if (skipIfSkipped)
        MoveToSelected();
}

void OBPageNavigator::Next()
{
    if (!HasCurrent())
        return;
    mCurrent += mBackwards ? -1 : 1;
    MoveToSelected();
}

void OBPageNavigator::MoveToSelected()
{
    const std::int32_t step = mBackwards ? -1 : 1;
    while (InRange(mCurrent) && !IsSelected(mCurrent))
        mCurrent += step;
    // Both directions end in -1: forwards from the last of 5 pages reaches 5, backwards from page
    // 0 reaches -1 by itself.
    if (!InRange(mCurrent))
        mCurrent = -1;
}

bool OBPageNavigator::IsSelected(std::int32_t page) const
{
    return InRange(page) && !mSkipped[static_cast<std::size_t>(page)];
}

void OBPageNavigator::Skip(std::int32_t page)
{
    SetRange(page, page, true);
}

void OBPageNavigator::Select(std::int32_t page)
{
    SetRange(page, page, false);
}

std::int32_t OBPageNavigator::SelectedCount() const
{
    return static_cast<std::int32_t>(std::count(mSkipped.begin(), mSkipped.end(), false));
}

void OBPageNavigator::SkipRange(std::int32_t a, std::int32_t b)
{
    SetRange(a, b, true);
}

void OBPageNavigator::SelectRange(std::int32_t a, std::int32_t b)
{
    SetRange(a, b, false);
}

void OBPageNavigator::SetRange(std::int32_t a, std::int32_t b, bool skipped)
{
    // The bounds may come in either order and reach past the pages: with 10 pages, 12 and 7 become
    // 7 to 9. Without pages, last is -1 and the loop does not run.
    const std::int32_t first = std::max(std::min(a, b), 0);
    const std::int32_t last = std::min(std::max(a, b), PageCount() - 1);
    for (std::int32_t page = first; page <= last; ++page)
        mSkipped[static_cast<std::size_t>(page)] = skipped;
}

// A number is held in last until the next character shows whether it stands alone or opens a
// range. If label n names index n - 1, "3-5, 7" holds 2, selects 2 to 4 at the 5, then holds 6 and
// selects it at the end. A leading dash starts from index 0, so "-4" selects 0 to 3.
void OBPageNavigator::ParseRange(std::string rangeText, const LabelLookup& lookup)
{
    if (rangeText.empty())
        return;
    SkipRange(0, PageCount() - 1);
    State state = State::ExpectingPage;
    std::int32_t last = 0;
    while (!rangeText.empty()) {
        const char c = rangeText.front();
        if (c == '-') {
            rangeText.erase(0, 1);
            state = State::PendingRange;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::int32_t page = ParsePageLabel(rangeText, lookup);
            if (page < 0)
                return;
            if (state == State::PendingRange) {
                SelectRange(last, page);
                state = State::ExpectingPage;
            } else {
                last = page;
                state = State::PendingPage;
            }
        } else if (c == ',' || c == ' ') {
            rangeText.erase(0, 1);
            if (state == State::PendingPage)
                Select(last);
            state = State::ExpectingPage;
        } else {
            mError = OBOmbrelString(kUnexpectedCharacter) + c + "'";
            return;
        }
    }
    // No separator follows the last item, so it is settled here; an open range such as "9-" runs
    // to the last page.
    if (state == State::PendingRange)
        SelectRange(last, PageCount() - 1);
    else if (state == State::PendingPage)
        Select(last);
}

std::int32_t OBPageNavigator::ParsePageLabel(std::string& rangeText, const LabelLookup& lookup)
{
    // ParseRange calls this at a digit, but letters may follow, so "12a" is looked up as one
    // label.
    const auto end = std::find_if_not(rangeText.begin(), rangeText.end(), IsLabelCharacter);
    const std::string label(rangeText.begin(), end);
    rangeText.erase(rangeText.begin(), end);
    const std::int32_t page = lookup(label);
    if (InRange(page))
        return page;
    mError = OBOmbrelString(kNoSuchPageBefore) + "\"" + label + "\"" + OBOmbrelString(kNoSuchPageAfter);
    return -1;
}
