#include "Common/dialogs/OBThesaurusResults.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/OBTxeText.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

enum class ResultStyle { Plain, Heading, Number, Definition, ListLabel };

constexpr int kListsLeftIndent = 40;
constexpr int kListsFirstIndent = -25;
constexpr int kMeaningLeftIndent = 15;
constexpr int kMeaningFirstIndent = -15;

OBFontDesc DescOf(ResultStyle style)
{
    static const std::uint32_t kStyleBits[] = {0, OBFontStyle::Underline, OBFontStyle::Bold, OBFontStyle::Underline,
                                               OBFontStyle::Bold};
    OBFontDesc desc;
    desc.SetName("Times");
    desc.SetSize(12);
    desc.SetStyle(kStyleBits[static_cast<int>(style)]);
    desc.SetValidStyles(OBFontDesc::kAllStyles);
    // The definition stands out in a colour of its own.
    desc.SetTextColor(style == ResultStyle::Definition ? OBColor(0, 0x6666, 0) : OBColor(0, 0, 0));
    return desc;
}

void Append(OBTxeText& text, const std::string& part, ResultStyle style)
{
    if (part.empty())
        return;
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
    return std::isalnum(c) != 0 || (c >= 0x80 && kMarks.find(static_cast<char>(c)) == std::string::npos);
}

bool IsTermEnd(char c)
{
    return c == ',' || c == ':' || c == '\r';
}

} // namespace

void OBThesaurusResults::Build(const std::string& word, OBTxeText& text)
{
    text.DeleteText(gDocumentRangeSpec);
    if (word.empty())
        return;
    OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    const std::vector<OBThesaurusMeaning> meanings = engine != nullptr ? engine->LookUp(word)
                                                                       : std::vector<OBThesaurusMeaning>();
    if (meanings.empty()) {
        BuildNotFound(word, engine, text);
        return;
    }
    int number = 1;
    for (const OBThesaurusMeaning& meaning : meanings) {
        Indent(text, text.TextLength(), kMeaningLeftIndent, kMeaningFirstIndent);
        Append(text, std::to_string(number++) + ") ", ResultStyle::Number);
        Append(text, meaning.definition.empty() ? std::string("\r") : meaning.definition + "\r",
               ResultStyle::Definition);
        if (!meaning.synonyms.empty()) {
            Indent(text, text.TextLength(), kListsLeftIndent, kListsFirstIndent);
            Append(text, Numbered(kSynonymsLabel) + Numbered(kLabelSeparator), ResultStyle::ListLabel);
            AppendList(text, meaning.synonyms);
            Append(text, "\r", ResultStyle::Plain);
        }
        Append(text, "\r", ResultStyle::Plain);
    }
}

OBGenericRange<int> OBThesaurusResults::TermAt(const std::string& text, int caret)
{
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return {0, 0};
    int from = std::clamp(caret, 0, length);
    // At the very end: the last term, before the returns that close the text.
    if (from == length) {
        --from;
        while (from > 0 && text[static_cast<std::size_t>(from)] == '\r')
            --from;
    }
    int start = from;
    while (start > 0 && !IsTermEnd(text[static_cast<std::size_t>(start - 1)]))
        --start;
    int end = from;
    while (end < length && !IsTermEnd(text[static_cast<std::size_t>(end)]))
        ++end;
    // The caret on a separator itself belongs to the term before it.
    if (end == from && from > 0 && IsTermEnd(text[static_cast<std::size_t>(from)]) && start == from)
        return {from, from};
    while (start < end && !IsTermCharacter(static_cast<unsigned char>(text[static_cast<std::size_t>(start)])))
        ++start;
    return {start, end};
}
