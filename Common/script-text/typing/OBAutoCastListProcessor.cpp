/*
 * Rewrites cast lists in idle passes over ranges that wait in the base class's queue.
 * ProcessPending compares the script's setting with the value it last recorded and queues the
 * whole document when they differ. ProcessRange then backs up from a range to its scene heading
 * and walks the list paragraphs from there. UpdateCastListParagraph edits one only if
 * BuildCastList, reading the cues that follow it, answers with a different text. Each edit shifts
 * the offsets behind it, so its growth goes back into the walk.
 */
#include "Common/script-text/typing/OBAutoCastListProcessor.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cctype>
#include <map>

namespace {

constexpr std::int32_t kCastListAction = 16;

bool IsNameCharacter(char character)
{
    // std::isalnum is undefined for negative values, so the character is made unsigned first. The
    // ASCII limit turns bytes from 0x80 up into separators.
    const auto code = static_cast<unsigned char>(character);
    return code < 0x80 && (std::isalnum(code) != 0 || code == ' ');
}

// The names of a typed list: runs of ASCII letters, digits and spaces, trimmed, the empty ones dropped.
std::vector<std::string> TypedNames(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    // Runs one step past the last character, so a name that ends the text is stored too. "(ANNA,
    // Extras)" gives "ANNA" and "Extras".
    for (std::size_t index = 0; index <= text.size(); ++index) {
        if (index < text.size() && IsNameCharacter(text[index])) {
            name += text[index];
            continue;
        }
        OBStringUtil::TrimLeft(name, "\t\r ");
        OBStringUtil::TrimRight(name, "\t\r ");
        if (!name.empty())
            names.push_back(name);
        name.clear();
    }
    return names;
}

// Appends the name the first time it is counted.
void Count(std::map<std::string, int>& counts, const std::string& name, std::string& list)
{
    // The comma is written unconditionally, so the list must already hold a name.
    if (++counts[name] == 1)
        list += ", " + name;
}

} // namespace

// Starting from the current setting keeps the first pass from seeing a switch. Generates reads
// mText, which therefore has to be declared before mLastAutomaticallyGenerate.
OBAutoCastListProcessor::OBAutoCastListProcessor(OBSPText& text)
    : OBTextProcessor(&text, Registration::Registered), mText(text), mLastAutomaticallyGenerate(Generates())
{
    if (auto* factory = OBPeriodicActionFactory::Instance())
        SetInvoker(factory->CreateIdleTimerHz(*this, kIdleCallsPerSecond));
}

bool OBAutoCastListProcessor::Generates() const
{
    return mText.Data().Data().mAutoCastListGenerate;
}

bool OBAutoCastListProcessor::HasPendingWork()
{
    // Switching off counts as work too, because ProcessPending is where the new value gets
    // recorded.
    if (Generates() != mLastAutomaticallyGenerate)
        return true;
    return Generates() && OBTextProcessor::HasPendingWork();
}

void OBAutoCastListProcessor::ProcessPending(int budget)
{
    if (IsEnabled() && Generates() != mLastAutomaticallyGenerate) {
        // Must be recorded before the base class runs, since ProcessRange goes by this value:
        // after a switch to off, it lets queued ranges pass without an edit.
        mLastAutomaticallyGenerate = Generates();
        // Before any edit still queued: switching on fills every list at this pass.
        Queue(DocumentRange(), Urgency::Priority);
    }
    OBTextProcessor::ProcessPending(budget);
}

void OBAutoCastListProcessor::ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& skipped)
{
    if (!mLastAutomaticallyGenerate)
        return;
    OBElementList& elements = mText.Elements();
    const OBElement* heading = elements.FindByType(OBElement::kSceneHeading);
    const OBElement* castList = elements.FindByName(mText.Data().Data().mCastListElement);
    if (heading == nullptr || castList == nullptr)
        return;
    const std::int32_t start = mText.GetParagraphRange(range.mStart).mStart;
    std::int32_t end = mText.GetParagraphRange(range.mEnd).mEnd;
    const std::int32_t caret = SelectionRange().mStart;
    // The first list of the scene where the range begins counts even beyond the range.
    std::int32_t position = PreviousParagraphOf(heading, start);
    bool first = true;
    do {
        const std::int32_t list = NextParagraphOf(castList, position);
        // With an edit in 500 to 510, its heading at 400 and lists at 420 and 600, the list at 420
        // is handled although it lies before the range, and 600 ends the walk.
        if (list < 0 || (!first && list >= end))
            return;
        first = false;
        const OBGenericRange<int> paragraph = mText.ParagraphWithoutReturn(list);
        // Both ends count, so a caret right behind the last name still holds the list back.
        if (caret >= paragraph.mStart && caret <= paragraph.mEnd)
            skipped.push_back(mText.GetParagraphRange(list));
        else
            end += UpdateCastListParagraph(list);
        // Read again because the rewrite may have moved the paragraph's end; the 1 steps over the
        // return.
        position = mText.ParagraphWithoutReturn(list).mEnd + 1;
    } while (position < end && position < mText.TextLength());
}

std::int32_t OBAutoCastListProcessor::NextParagraphOf(const OBElement* element, std::int32_t offset) const
{
    const std::int32_t length = mText.TextLength();
    for (std::int32_t start = mText.GetParagraphRange(offset).mStart;;) {
        if (mText.FindElementAt(OBRangeSpec(start)) == element)
            return start;
        const std::int32_t next = mText.GetParagraphRange(start).mEnd;
        // A paragraph that does not advance would loop forever, so it ends the search as the end
        // of the text does.
        if (next <= start || next >= length)
            return -1;
        start = next;
    }
}

std::int32_t OBAutoCastListProcessor::PreviousParagraphOf(const OBElement* element, std::int32_t offset) const
{
    for (std::int32_t start = mText.GetParagraphRange(offset).mStart; start > 0;) {
        if (mText.FindElementAt(OBRangeSpec(start)) == element)
            return start;
        start = mText.GetParagraphRange(start - 1).mStart;
    }
    // Also the answer when the first paragraph is the match. ProcessRange needs no distinction, as
    // it searches forward from the start of the text either way.
    return 0;
}

std::int32_t OBAutoCastListProcessor::UpdateCastListParagraph(std::int32_t offset)
{
    const OBGenericRange<int> paragraph = mText.ParagraphWithoutReturn(offset);
    const std::string current = mText.GetText(OBRangeSpec(paragraph), false, false);
    const std::string list = BuildCastList(offset, current);
    // A scene without speakers keeps whatever was typed, and a list differing only in case is left
    // as it is.
    if (list.empty() || OBStringUtil::EqualNoCase(list, current))
        return 0;
    const StUndoGroup group(mText, kCastListAction, UndoJoin::Yes);
    mText.InsertText(list, OBRangeSpec(paragraph), false, false);
    AddChangedSpan({paragraph.mStart, paragraph.mStart + static_cast<int>(list.size())});
    // Negative when the list shrinks: 5 characters replacing 8 give -3.
    return static_cast<std::int32_t>(list.size() - current.size());
}

std::string OBAutoCastListProcessor::BuildCastList(std::int32_t offset, const std::string& current) const
{
    OBElementList& elements = mText.Elements();
    const OBElement* character = elements.FindByType(OBElement::kCharacter);
    const OBElement* heading = elements.FindByType(OBElement::kSceneHeading);
    const bool parentheses = mText.Data().Data().mAutoCastListAddParentheses;
    std::map<std::string, int> counts;
    std::string list;
    const std::int32_t length = mText.TextLength();
    for (std::int32_t start = mText.GetParagraphRange(offset).mEnd; start < length;) {
        const OBElement* element = mText.FindElementAt(OBRangeSpec(start));
        if (element == heading)
            break;
        const OBGenericRange<int> paragraph = mText.ParagraphWithoutReturn(start);
        if (element == character) {
            const std::string name = OBStripCharacterExtension(mText.GetText(OBRangeSpec(paragraph), false, false));
            // The first name opens the list without a comma. Speakers ANNA, BOB, ANNA give "(ANNA,
            // BOB)" with parentheses on.
            if (!name.empty() && list.empty()) {
                list = (parentheses ? "(" : "") + name;
                ++counts[name];
            } else if (!name.empty()) {
                Count(counts, name, list);
            }
        }
        start = paragraph.mEnd + 1;
    }
    if (list.empty())
        return list;
    // Of the old text only "Extras" survives, in its typed case, behind the speakers; counting it
    // keeps a repeat out.
    for (const std::string& name : TypedNames(current))
        if (OBStringUtil::EqualNoCase(name, "Extras"))
            Count(counts, name, list);
    return parentheses ? list + ")" : list;
}
