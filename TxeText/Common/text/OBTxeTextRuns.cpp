// Read access to the text: its characters, in the case they are shown and without object marks, and the places of
// its paragraphs.
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBSentence.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/paragraphs/OBTextBlockIterator.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint32_t kAllCapitals = 0x8000;
constexpr std::uint32_t kAllLowerCase = 0x10000;
// StripEmbedMarks erases this mark by a fixed count of two characters, so the two must change
// together.
constexpr const char* kEmbedMark = "[]";

constexpr char kReturn = '\r';

bool EndsSentence(std::int32_t character)
{
    return character == '.' || character == '?' || character == '!';
}

// A run of paragraphs sharing one paragraph record.
struct ParagraphRun {
    std::int32_t start;
    // Exclusive, and never beyond the end of the text.
    std::int32_t end;
    std::int32_t styleSheetId;  // made positive
};

// Copies the document's paragraph runs into plain values, so callers keep no engine memory in use
// while they search.
std::vector<ParagraphRun> ParagraphRuns(txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    const std::int32_t length = document->textSize;
    txeMemoryUse<txeRun> runs(document->paragraphRuns);
    txeMemoryUse<txeParRecord> records(document->paragraphs);
    std::vector<ParagraphRun> result;
    // The engine's array must end with an entry that starts beyond the text: it stops the loop and
    // makes reading the entry after the current one valid. For a text of 100 with starts 0, 40 and
    // a last entry beyond 100, the result is 0 to 40 and 40 to 100.
    for (std::int32_t entry = 0; runs[entry].runStart <= length; ++entry) {
        const std::int32_t end = std::min(runs[entry + 1].runStart, length);
        result.push_back({runs[entry].runStart, end, std::abs(records[runs[entry].runIndex].parStyleSheetId)});
    }
    return result;
}

// Finds the last run starting at or before the offset. An offset on a boundary belongs to the
// later run: with starts 0 and 40, offset 40 gives index 1. Offsets past the end give the last
// run. An empty list also gives 0, so callers that index with the result need at least one run.
std::size_t RunHolding(const std::vector<ParagraphRun>& runs, std::int32_t offset)
{
    std::size_t index = 0;
    while (index + 1 < runs.size() && runs[index + 1].start <= offset)
        ++index;
    return index;
}

} // namespace

std::string OBTxeText::GetText(const OBRangeSpec& spec, bool displayCase, bool stripEmbeds)
{
    const OBGenericRange<int> range = GetRange(spec);
    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(range.mEnd - range.mStart, 0)));
    OBTextBlockIterator blocks(*this, OBRangeSpec(range));
    for (auto piece = blocks.Next(); piece; piece = blocks.Next())
        text.append(piece->characters);
    if (text.empty() || !(displayCase || stripEmbeds))
        return text;
    // Text without the mark has nothing to strip: only a display case needs its runs.
    if (!displayCase && text.find(kEmbedMark) == std::string::npos)
        return text;
    // The runs serve two ends in one pass: applying the display case and learning whether an
    // embedded object is present at all.
    bool anyEmbed = false;
    OBStyleRunIterator runs(*this, OBRangeSpec(range));
    for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next()) {
        anyEmbed = anyEmbed || run.EmbedRef() != 0;
        const std::uint32_t bits = run.StyleBits();
        if (!displayCase || !(bits & (kAllCapitals | kAllLowerCase)))
            continue;
        // Run offsets count from the start of the document, the string from the start of the
        // range: with a range from 100, a run from 104 to 110 covers characters 4 to 10.
        const int start = run.Start() - range.mStart;
        const int end = run.Range().mEnd - range.mStart;
        // Capitals win when both bits are set.
        if (bits & kAllCapitals)
            OBStringUtil::ToUpper(text, start, end);
        else
            OBStringUtil::ToLower(text, start, end);
    }
    // Stripping must follow the case changes, because it shortens the string and would shift the
    // positions computed from the runs. In a range without an embedded object, "[]" is ordinary
    // text and stays.
    if (stripEmbeds && anyEmbed)
        StripEmbedMarks(text);
    return text;
}

void OBTxeText::StripEmbedMarks(std::string& text)
{
    for (std::size_t at = text.find(kEmbedMark); at != std::string::npos; at = text.find(kEmbedMark))
        text.erase(at, 2);
}

std::int32_t OBTxeText::CharacterAt(const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    // At or past the end a blank is returned, so callers need not check the length first.
    if (offset >= OBTxeWrapper::TextLength())
        return ' ';
    const std::string character = GetText(OBRangeSpec(offset, offset + 1), true, false);
    // The cast keeps bytes above 127 positive; a plain char may be signed.
    return character.empty() ? ' ' : static_cast<unsigned char>(character[0]);
}

std::int32_t OBTxeText::OffsetInParagraph(const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    return offset - GetParagraphRange(offset).mStart;
}

OBSentence OBTxeText::SentenceAt(const OBTextPosition& position)
{
    const txeMemory document = EngineDocument();
    const std::int32_t length = OBTxeWrapper::TextLength();
    const std::int32_t offset = GetOffset(position);
    std::int32_t start = offset;
    // Walks back to just after a return, or to just after blanks that follow an ending mark. In
    // "One. Two." offset 6 moves to 5: the blank at 4 is preceded by the mark at 3. Without a
    // blank a mark does not end a sentence, so "3.5" stays whole.
    while (start > 0 && OBTxeCharAt(document, start - 1) != kReturn) {
        std::int32_t beforeBlanks = start;
        while (beforeBlanks > 0 && OBTxeCharAt(document, beforeBlanks - 1) == ' ')
            --beforeBlanks;
        if (beforeBlanks < start && beforeBlanks > 0 && EndsSentence(OBTxeCharAt(document, beforeBlanks - 1)))
            break;
        --start;
    }
    std::int32_t end = offset;
    while (end < length) {
        const std::int32_t character = OBTxeCharAt(document, end++);
        if (character == kReturn)
            break;
        // The end of the text counts as a blank, so a mark in the last place still ends its
        // sentence.
        const std::int32_t next = end < length ? OBTxeCharAt(document, end) : ' ';
        if (!EndsSentence(character) || (next != ' ' && next != kReturn))
            continue;
        // Blanks after the mark and one return behind them belong to the sentence: from offset 1,
        // "One. Two." gives 0 to 5.
        while (end < length && OBTxeCharAt(document, end) == ' ')
            ++end;
        if (end < length && OBTxeCharAt(document, end) == kReturn)
            ++end;
        break;
    }
    // The characters are taken as stored, with marks left in, so that positions in the sentence
    // plus its start remain document offsets.
    return OBSentence(GetText(OBRangeSpec(start, end), false, false), start);
}

// Returns the last character of the nearest earlier paragraph with the style sheet, not its start,
// or -1 if there is none. With a matching run 0 to 40 and another from 40 to 100, offset 70 gives
// 39.
std::int32_t OBTxeText::FindPreviousParagraphWithStyleSheet(const OBStyleSheetID& element,
                                                            const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    const std::int32_t wanted = std::abs(element.GetParagraphStyleID());
    const std::vector<ParagraphRun> runs = ParagraphRuns(EngineDocument());
    std::size_t index = RunHolding(runs, offset);
    // Paragraphs in one run share a style sheet, so unless this is the run's first paragraph, the
    // one just before it matches.
    if (runs[index].styleSheetId == wanted) {
        const std::int32_t paragraphStart = GetParagraphRange(offset).mStart;
        if (paragraphStart != runs[index].start)
            return paragraphStart - 1;
    }
    // Reaching the run that starts at 0 ends the loop, which keeps the index before it from being
    // read.
    for (; runs[index].start > 0; --index) {
        if (runs[index - 1].styleSheetId == wanted)
            return runs[index].start - 1;
    }
    return -1;
}

std::int32_t OBTxeText::FindNextParagraphWithStyleSheet(const OBStyleSheetID& element, bool checkCurrent,
                                                        const OBStyleSheetID& stopElement, bool* stopped,
                                                        const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    const std::int32_t length = OBTxeWrapper::TextLength();
    const std::int32_t wanted = std::abs(element.GetParagraphStyleID());
    const std::int32_t stop = std::abs(stopElement.GetParagraphStyleID());
    bool stopSeen = false;
    const std::vector<ParagraphRun> runs = ParagraphRuns(EngineDocument());
    std::size_t index = RunHolding(runs, offset);
    if (checkCurrent) {
        const std::int32_t paragraphEnd = GetParagraphRange(offset).mEnd;
        // A paragraph ending where its run or the text ends has no successor in the run.
        const bool nextInSameRun = paragraphEnd != runs[index].end && paragraphEnd != length;
        if (nextInSameRun && runs[index].styleSheetId == wanted)
            return paragraphEnd;
        stopSeen = nextInSameRun && runs[index].styleSheetId == stop;
    }
    std::int32_t found = -1;
    // Later runs are tested for the wanted sheet before the stop sheet, so only stops lying ahead
    // of the match count. With runs A from 0, B from 40 and C from 60, searching from offset 10
    // for C with stop B gives 60 and reports the stop.
    for (++index; index < runs.size(); ++index) {
        if (runs[index].styleSheetId == wanted) {
            found = runs[index].start;
            break;
        }
        stopSeen = stopSeen || runs[index].styleSheetId == stop;
    }
    if (stopped)
        *stopped = stopSeen;
    if (found < 0)
        return -1;
    OBGenericRange<int> paragraph = GetParagraphRange(found);
    while (paragraph.mEnd <= offset && paragraph.mEnd < length)
        paragraph = GetParagraphRange(paragraph.mEnd);
    return paragraph.mStart;
}

// Finds the first paragraph with the style sheet at or after the offset's own and returns its end,
// so passing the result back as the position continues the search. Without a match it returns -1
// and leaves the text argument alone.
std::int32_t OBTxeText::FindTextOfElement(const OBStyleSheetID& element, std::string& text,
                                          const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    const std::int32_t wanted = std::abs(element.GetParagraphStyleID());
    // Paragraph runs, not style runs: paragraphs of different elements may share one character style.
    std::int32_t found = -1;
    for (const ParagraphRun& run : ParagraphRuns(EngineDocument())) {
        if (run.end > offset && run.styleSheetId == wanted) {
            // Inside a matching run the search begins with the paragraph holding the offset, not
            // with the first of the run.
            found = std::max(run.start, offset);
            break;
        }
    }
    if (found < 0)
        return -1;
    const OBGenericRange<int> paragraph = GetParagraphRange(found);
    // The last paragraph may lack a return, and an empty one has no character to test. "Title"
    // with its return at 40 to 46 yields the five letters, while the result is still 46.
    const bool endsWithReturn =
        paragraph.mEnd > paragraph.mStart && OBTxeCharAt(EngineDocument(), paragraph.mEnd - 1) == kReturn;
    text = GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd - (endsWithReturn ? 1 : 0)), false, false);
    return paragraph.mEnd;
}
