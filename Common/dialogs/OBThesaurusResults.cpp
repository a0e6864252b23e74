/*
 * Turns a thesaurus look-up into styled text by emptying a text object and appending piece after
 * piece at its end, each piece formatted right after it goes in. Build asks the spell-check engine
 * for the meanings and lays out either these or the neighbouring words. TermAt works on the plain
 * characters alone and relies on the commas, colons and returns that the layout puts between
 * terms. No state is kept between calls.
 */
#include "Common/dialogs/OBThesaurusResults.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <vector>

namespace {

// The values index both tables in DescOf, so their order must match and a new style needs an entry
// in each table.
enum class ResultStyle { Plain, Heading, Number, FirstText, ThirdText, ListLabel };

// The negative first indents make hanging paragraphs: the first line starts to the left of the
// lines that wrap below it.
constexpr int kListsLeftIndent = 40;
constexpr int kListsFirstIndent = -25;
constexpr int kMeaningLeftIndent = 15;
constexpr int kMeaningFirstIndent = -15;

OBFontDesc DescOf(ResultStyle style)
{
    static const std::uint32_t kStyleBits[] = {0,
                                               OBFontStyle::Underline,
                                               OBFontStyle::Bold,
                                               OBFontStyle::Bold | OBFontStyle::AllCaps,
                                               OBFontStyle::Underline,
                                               OBFontStyle::Bold};
    // The first and third texts stand out in colours of their own.
    static const OBColor kColours[] = {OBColor(0, 0, 0),      OBColor(0, 0, 0),      OBColor(0, 0, 0),
                                       OBColor(0, 0, 0x9999), OBColor(0, 0x6666, 0), OBColor(0, 0, 0)};
    OBFontDesc desc;
    desc.SetName("Times");
    desc.SetSize(12);
    desc.SetStyle(kStyleBits[static_cast<int>(style)]);
    desc.SetValidStyles(OBFontDesc::kAllStyles);
    desc.SetTextColor(kColours[static_cast<int>(style)]);
    return desc;
}

void Append(OBTxeText& text, const std::string& part, ResultStyle style)
{
    if (part.empty())
        return;
    // Taken before the insertion, because the length afterwards includes the part. With 20
    // characters present and a part of 5, the font goes on 20 to 25.
    const int start = text.TextLength();
    text.InsertString(part, OBRangeSpec(start));
    text.SetFontDesc(DescOf(style), OBRangeSpec(start, start + static_cast<int>(part.size())), false);
}

// The paragraph that begins at the offset takes the indents.
void Indent(OBTxeText& text, int paragraphStart, int left, int first)
{
    OBParagraphDesc desc;
    desc.SetLeftIndent(left);
    desc.SetFirstIndent(first);
    text.SetParagraphDesc(desc, OBRangeSpec(paragraphStart));
}

// Joins the words in the container's own order, so a std::set comes out sorted. The comma is a
// character IsTermEnd stops at, which lets TermAt pick out a single word of the list.
template <class Words>
void AppendList(OBTxeText& text, const Words& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : ", ") + word;
    Append(text, joined, ResultStyle::Plain);
}

std::string Numbered(std::int32_t number)
{
    return OBStringResource(number).GetString();
}

void BuildNotFound(const std::string& word, OBSpellCheckEngineImp* engine, OBTxeText& text)
{
    Indent(text, text.TextLength(), kListsLeftIndent, kListsFirstIndent);
    Append(text, Numbered(OBThesaurusResults::kNotFoundHeading) + "\r", ResultStyle::Heading);
    Append(text, Numbered(OBThesaurusResults::kNearWordsLabel) + Numbered(OBThesaurusResults::kLabelSeparator),
           ResultStyle::Plain);
    // A missing engine counts as one that knows no neighbours, so the text then says that there
    // are no near words.
    const std::set<std::string> near = engine != nullptr ? engine->GetThesaurusNeighbours(word) : std::set<std::string>();
    if (near.empty())
        Append(text, Numbered(OBThesaurusResults::kNoNearWords), ResultStyle::Plain);
    else
        AppendList(text, near);
}

bool IsTermCharacter(unsigned char c)
{
    // Mac OS Roman's letters above 0x7F, but not its quotes, dashes and ellipsis.
    static const std::string kMarks = "\xC7\xC8\xC9\xCA\xD0\xD1\xD2\xD3\xD4\xD5";
    // The parameter is unsigned because isalnum is undefined for negative values other than EOF. A
    // byte from 0x80 up counts as a letter unless kMarks holds it.
    return std::isalnum(c) != 0 || (c >= 0x80 && kMarks.find(static_cast<char>(c)) == std::string::npos);
}

bool IsTermEnd(char c)
{
    // These must stay in step with the layout: the comma parts the words of a list, the colon
    // follows a first text and the return ends a paragraph.
    return c == ',' || c == ':' || c == '\r';
}

// The text when there is one, followed by what sets it apart.
void AppendText(OBTxeText& text, const std::string& part, const std::string& before, const std::string& after,
                ResultStyle style)
{
    if (!part.empty())
        Append(text, before + part + after, style);
}

void AppendMeaning(OBTxeText& text, int number, const OBThesaurusMeaning& meaning)
{
    // Entry n labels meaning.lists[n]. The string numbers do not run in list order, so they cannot
    // be computed from the index. If kListCount grew, this table would still compile and give the
    // new list the number 0.
    static constexpr std::array<std::int32_t, OBThesaurusMeaning::kListCount> kListLabels{
        OBThesaurusResults::kSynonymsLabel, OBThesaurusResults::kAntonymsLabel, OBThesaurusResults::kRelatedLabel,
        OBThesaurusResults::kSimilarLabel, OBThesaurusResults::kCompareLabel};
    Indent(text, text.TextLength(), kMeaningLeftIndent, kMeaningFirstIndent);
    Append(text, std::to_string(number) + ") ", ResultStyle::Number);
    AppendText(text, meaning.texts[0], "", ": ", ResultStyle::FirstText);
    AppendText(text, meaning.texts[1], "(", ") ", ResultStyle::Plain);
    AppendText(text, meaning.texts[2], "", "\r", ResultStyle::ThirdText);
    Indent(text, text.TextLength(), kListsLeftIndent, kListsFirstIndent);
    for (std::size_t list = 0; list < OBThesaurusMeaning::kListCount; ++list) {
        if (meaning.lists[list].empty())
            continue;
        Append(text, Numbered(kListLabels[list]) + Numbered(OBThesaurusResults::kLabelSeparator),
               ResultStyle::ListLabel);
        AppendList(text, meaning.lists[list]);
        Append(text, "\r", ResultStyle::Plain);
    }
    // One more return sets the next meaning apart. After the last meaning it closes the text,
    // which is why TermAt steps back over returns.
    Append(text, "\r", ResultStyle::Plain);
}

} // namespace

void OBThesaurusResults::Build(const std::string& word, OBTxeText& text)
{
    // Comes before the test for an empty word, so that an empty word also clears the previous
    // answer.
    text.DeleteText(gDocumentRangeSpec);
    if (word.empty())
        return;
    OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    const std::vector<OBThesaurusMeaning> meanings = engine != nullptr ? engine->LookUp(word)
                                                                       : std::vector<OBThesaurusMeaning>();
    // No engine and no meanings end up here alike, so the engine passed on may be null.
    if (meanings.empty()) {
        BuildNotFound(word, engine, text);
        return;
    }
    int number = 1;
    for (const OBThesaurusMeaning& meaning : meanings)
        AppendMeaning(text, number++, meaning);
}

// Widens from the caret to the separators on both sides, then trims the front. In "big, large" a
// caret at 6 widens to 4 to 10, and dropping the blank gives 5 to 10.
OBGenericRange<int> OBThesaurusResults::TermAt(const std::string& text, int caret)
{
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return {0, 0};
    int from = std::clamp(caret, 0, length);
    // At the very end: the last term, before the returns that close the text.
    if (from == length) {
        // The caret is one past the last character here, so it first moves onto one. In "large"
        // followed by two returns it goes from 7 back to 4, and the range becomes 0 to 5.
        --from;
        while (from > 0 && text[static_cast<std::size_t>(from)] == '\r')
            --from;
    }
    int start = from;
    while (start > 0 && !IsTermEnd(text[static_cast<std::size_t>(start - 1)]))
        --start;
    // With the caret on a separator this loop does not move, and the term before it is the answer:
    // the comma of "big, large" gives 0 to 3. Two separators in a row leave an empty range at the
    // caret.
    int end = from;
    while (end < length && !IsTermEnd(text[static_cast<std::size_t>(end)]))
        ++end;
    // The caret on a separator itself belongs to the term before it.
    if (end == from && from > 0 && IsTermEnd(text[static_cast<std::size_t>(from)]) && start == from)
        return {from, from};
    // Drops leading blanks and marks such as "(". The bound at end keeps a term without letters or
    // digits from running into the next one; it becomes an empty range.
    while (start < end && !IsTermCharacter(static_cast<unsigned char>(text[static_cast<std::size_t>(start)])))
        ++start;
    return {start, end};
}
