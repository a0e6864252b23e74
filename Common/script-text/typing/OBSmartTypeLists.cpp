/*
 * Keeps the script's lists of names for smart typing, and picks from them what can complete the
 * text being typed. Names come from one paragraph, from a scan of the whole script or from the
 * caller, and pass through AddName, which drops empty names and duplicates. The lists live in the
 * text's stored data, so the functions hold no state of their own. Characters have their own entry
 * type and are handled apart from the other kinds throughout. The lists and the script's speakers
 * also supply words for the spelling engine to ignore.
 */
#include "Common/script-text/typing/OBSmartTypeLists.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/typing/OBElementTextExtractors.h"
#include "Common/script-text/typing/OBSceneHeading.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"

#include <algorithm>

namespace {

// The lists of names; const or not as the lists are.
template <class Lists>
auto& NameList(Lists& lists, std::int32_t kind)
{
    // Callers rule out character kinds first: those entries have another type, and here such a
    // kind would fall through to the transitions.
    switch (kind) {
    case OBSmartTypeLists::kExtensions:
        return lists.mSmartTypeExtensions;
    case OBSmartTypeLists::kSceneIntros:
        return lists.mSmartTypeSceneIntros;
    case OBSmartTypeLists::kLocations:
        return lists.mSmartTypeLocations;
    case OBSmartTypeLists::kTimesOfDay:
        return lists.mSmartTypeTimesOfDay;
    default:
        return lists.mSmartTypeTransitions;
    }
}

bool IsCharacterKind(std::int32_t kind)
{
    // A kind outside the range from kExtensions to kTransitions counts as characters, so those two
    // must stay the lowest and highest of the other kinds.
    return kind < OBSmartTypeLists::kExtensions || kind > OBSmartTypeLists::kTransitions;
}

// The pointer leads into the list itself and is good only until the list changes; null means no
// entry has the name.
template <class Entry>
const Entry* FindNoCase(const std::vector<Entry>& list, const std::string& name)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) {
        return OBStringUtil::EqualNoCase(entry.GetName(), name);
    });
    return found == list.end() ? nullptr : &*found;
}

// A listed character (from the reference list) is taken whole, voice actor and all.
void AddCharacter(std::vector<OBCharacter>& list, const std::vector<OBCharacter>& reference, const std::string& name)
{
    if (FindNoCase(list, name) != nullptr)
        return;
    // When Add calls, the reference is the list just searched, so nothing is found and a new
    // character is made. It matters for SetList, which passes a copy of the list as it was before
    // clearing.
    const OBCharacter* known = FindNoCase(reference, name);
    list.push_back(known != nullptr ? *known : OBCharacter(name));
}

bool IsContinuedMark(const std::string& name, const std::string& continuedMark)
{
    // The name arrives with its quotes already straightened, so the mark needs the same for the
    // two to compare equal. An empty mark matches nothing.
    return !continuedMark.empty() &&
           OBStringUtil::EqualNoCase(name, OBStringUtil::StraightenQuotes(continuedMark));
}

void AddName(OBSPTextData::Stored& lists, std::int32_t kind, std::string name, const std::string& continuedMark,
             const std::vector<OBCharacter>& reference)
{
    if (name.empty())
        return;
    if (IsCharacterKind(kind)) {
        AddCharacter(lists.mSmartTypeCharacters, reference, name);
        return;
    }
    // Extensions are stored with straight quotes, so the same one typed with curly quotes is not
    // listed twice. The continued mark is kept out of the list.
    if (kind == OBSmartTypeLists::kExtensions) {
        name = OBStringUtil::StraightenQuotes(name);
        if (IsContinuedMark(name, continuedMark))
            return;
    }
    std::vector<OBNameObject>& list = NameList(lists, kind);
    if (FindNoCase(list, name) == nullptr)
        list.emplace_back(name);
}

std::string ContinuedMarkOf(const OBSPText& text)
{
    return text.MoreContinued().ContinuedMarkText();
}

std::int32_t ElementTypeOfKind(std::int32_t kind)
{
    // Several kinds share one element: a character cue holds name and extension, a scene heading
    // holds intro, location and time.
    if (IsCharacterKind(kind) || kind == OBSmartTypeLists::kExtensions)
        return OBElement::kCharacter;
    return kind == OBSmartTypeLists::kTransitions ? OBElement::kTransition : OBElement::kSceneHeading;
}

std::string PartOfKind(const std::string& paragraph, std::int32_t kind)
{
    switch (kind) {
    case OBSmartTypeLists::kExtensions:
        return OBCharacterExtension(paragraph);
    case OBSmartTypeLists::kSceneIntros:
        return OBSceneIntroOf(paragraph);
    case OBSmartTypeLists::kLocations:
        return OBLocationOf(paragraph);
    case OBSmartTypeLists::kTimesOfDay:
        return OBTimeOfDayOf(paragraph);
    case OBSmartTypeLists::kTransitions:
        return OBTransitionOf(paragraph);
    default:
        return OBStripCharacterExtension(paragraph);
    }
}

struct CountedName {
    std::string name;
    std::int32_t count;
};

void Count(std::vector<CountedName>& counted, const std::string& name)
{
    // The comparison is exact, so spellings that differ in case are counted apart. When Rebuild
    // passes them on, AddName keeps the first, which is the one used most.
    const auto found =
        std::find_if(counted.begin(), counted.end(), [&](const CountedName& entry) { return entry.name == name; });
    if (found != counted.end())
        ++found->count;
    else
        counted.push_back({name, 1});
}

// Names, upper-cased, in upper case and in the kind's third form (capitalised or lower case).
void IgnoreWordsOf(const std::string& name, bool capitalised, const OBSpellCheckEngine& engine)
{
    // The engine gets single words, so "OLD MAN" is added as two. Each word is a copy because the
    // last step changes it in place: without capitalising, "Kitchen" adds "Kitchen", "KITCHEN" and
    // "kitchen".
    for (std::string word : OBStringUtil::Tokenize(name, " \t\r\n()")) {
        engine.AddIgnoredWord(word);
        std::string upper = word;
        OBStringUtil::ToUpper(upper);
        engine.AddIgnoredWord(upper);
        if (capitalised)
            OBStringUtil::ToTitleCase(word.begin(), word.end());
        else
            OBStringUtil::ToLower(word);
        engine.AddIgnoredWord(word);
    }
}

// The kind's part of every paragraph of its element, most used first; equal counts in order of first appearance.
std::vector<std::string> NamesInScript(OBSPText& text, std::int32_t kind)
{
    std::vector<CountedName> counted;
    const OBElement* element = text.Elements().FindByType(ElementTypeOfKind(kind));
    const std::int32_t length = text.TextLength();
    // Start may equal the length, so that an empty last paragraph is visited too. Without an
    // element of the wanted type the loop does not run and the result is empty.
    for (std::int32_t start = 0; element != nullptr && start <= length;) {
        const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(start);
        const OBStyleSheetID style = text.GetStyleSheetID(OBRangeSpec(paragraph.mStart));
        if (!style.DifferentParagraphStyle(element->GetParagraphSpec().GetStyleSheetID())) {
            const std::string part =
                PartOfKind(text.GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd), false, false), kind);
            if (!part.empty())
                Count(counted, part);
        }
        // Steps over the return, and so moves on even from an empty paragraph. After the last one,
        // start passes the length and the loop ends.
        start = paragraph.mEnd + 1;
    }
    // The sort has to be stable, or names with equal counts would lose their order of appearance.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const CountedName& a, const CountedName& b) { return a.count > b.count; });
    std::vector<std::string> names;
    for (const CountedName& entry : counted)
        names.push_back(entry.name);
    return names;
}

} // namespace

std::vector<std::string> OBSmartTypeLists::Names(const OBSPTextData::Stored& lists, std::int32_t kind)
{
    std::vector<std::string> names;
    // A generic lambda, because the character list and the other lists hold different entry types.
    const auto collect = [&](const auto& list) {
        names.reserve(list.size());
        for (const auto& entry : list)
            names.push_back(entry.GetName());
    };
    if (IsCharacterKind(kind))
        collect(lists.mSmartTypeCharacters);
    else
        collect(NameList(lists, kind));
    return names;
}

void OBSmartTypeLists::Add(OBSPTextData::Stored& lists, std::int32_t kind, const std::string& name,
                           const std::string& continuedMark)
{
    AddName(lists, kind, name, continuedMark, lists.mSmartTypeCharacters);
}

void OBSmartTypeLists::SetList(OBSPText& text, const std::vector<std::string>& names, std::int32_t kind)
{
    OBSPTextData::Stored& lists = text.Data().Data();
    // Copied before the list is cleared, so that characters named again get back their whole entry
    // and not just a name.
    const std::vector<OBCharacter> reference = lists.mSmartTypeCharacters;
    if (IsCharacterKind(kind))
        lists.mSmartTypeCharacters.clear();
    else
        NameList(lists, kind).clear();
    const std::string continuedMark = ContinuedMarkOf(text);
    for (const std::string& name : names)
        AddName(lists, kind, name, continuedMark, reference);
}

void OBSmartTypeLists::Learn(OBSPText& text, const std::string& paragraph, std::int32_t elementType)
{
    OBSPTextData::Stored& lists = text.Data().Data();
    const std::string continuedMark = ContinuedMarkOf(text);
    if (elementType == OBElement::kCharacter) {
        Add(lists, kCharacters, OBStripCharacterExtension(paragraph), continuedMark);
        Add(lists, kExtensions, OBCharacterExtension(paragraph), continuedMark);
    } else if (elementType == OBElement::kSceneHeading) {
        // The heading is parsed once, against the lists as they stand before this paragraph adds
        // to them. It keeps its own text and offsets, so the additions below cannot shift its
        // parts.
        const OBSceneHeading heading(paragraph, lists);
        std::string location = heading.GetLocation();
        // GetLocation removes only leading blanks. Without this, "HOUSE " and "HOUSE" would become
        // two entries.
        OBStringUtil::TrimRightWhite(location);
        Add(lists, kLocations, location, continuedMark);
        Add(lists, kSceneIntros, heading.GetIntro(), continuedMark);
        Add(lists, kTimesOfDay, heading.GetTimeOfDay(), continuedMark);
    } else if (elementType == OBElement::kTransition) {
        Add(lists, kTransitions, OBTransitionOf(paragraph), continuedMark);
    }
}

void OBSmartTypeLists::Rebuild(OBSPText& text, std::int32_t kind)
{
    // The list is replaced: names no longer in the script drop out, and the rest are ordered by
    // use. The scan finishes before SetList clears anything.
    SetList(text, NamesInScript(text, kind), kind);
}

std::vector<std::string> OBSmartTypeLists::Speakers(OBSPText& text)
{
    return NamesInScript(text, kCharacters);
}

std::vector<std::string> OBSmartTypeLists::ScriptCharacters(OBSPText& text)
{
    std::vector<std::string> names = Names(text.Data().Data(), kCharacters);
    for (std::string& speaker : Speakers(text)) {
        // The search covers speakers appended in earlier rounds as well, so two spellings of one
        // speaker that differ only in case give one name. The stored list is not changed.
        const bool listed = std::any_of(names.begin(), names.end(), [&speaker](const std::string& name) {
            return OBStringUtil::EqualNoCase(name, speaker);
        });
        if (!listed)
            names.push_back(std::move(speaker));
    }
    return names;
}

void OBSmartTypeLists::AddSpeakers(OBSPText& text)
{
    const std::string continuedMark = ContinuedMarkOf(text);
    // Unlike Rebuild, this keeps the entries already listed and appends the speakers that are
    // absent, most used first.
    for (const std::string& name : Speakers(text))
        Add(text.Data().Data(), kCharacters, name, continuedMark);
}

bool OBSmartTypeLists::IsKnownCharacter(const OBSPTextData::Stored& lists, const std::string& cue)
{
    // The extension is stripped before the search, so a cue is looked up by the name alone.
    return FindNoCase(lists.mSmartTypeCharacters, OBStripCharacterExtension(cue)) != nullptr;
}

bool OBSmartTypeLists::MatchesPrefix(std::string_view name, std::string_view prefix)
{
    // An empty prefix matches nothing here; Candidates tests for it separately and then offers
    // every name. The length test also keeps the comparison to names that can hold the whole
    // prefix.
    if (prefix.empty() || prefix.size() > name.size())
        return false;
    return OBStringUtil::EqualNoCaseUpper(OBStringUtil::StraightenQuotes(name.substr(0, prefix.size())),
                                          OBStringUtil::StraightenQuotes(prefix));
}

std::vector<OBSmartTypeListItem> OBSmartTypeLists::Candidates(const std::vector<std::string>& names,
                                                              const std::string& prefix, bool allCapitals,
                                                              bool alphabetize)
{
    std::vector<OBSmartTypeListItem> items;
    // Each name is copied because it may be upper-cased below; the caller's list keeps its
    // spelling.
    for (std::string name : names) {
        if (!prefix.empty() && !MatchesPrefix(name, prefix))
            continue;
        if (allCapitals)
            OBStringUtil::ToUpper(name);
        items.emplace_back(name);
    }
    // A single candidate already typed in full leaves nothing to complete. The test is exact and
    // follows the upper-casing: "John" is still offered for "john", but not when capitals turn it
    // into "JOHN" and the prefix is "JOHN".
    if (items.size() == 1 && items.front().GetName() == prefix)
        items.clear();
    if (alphabetize) {
        // Names that differ only in case keep the order they came in. Without alphabetizing, the
        // whole list does.
        std::stable_sort(items.begin(), items.end(), [](const OBSmartTypeListItem& a, const OBSmartTypeListItem& b) {
            return OBStringUtil::CompareNoCase(a.GetName(), b.GetName()) < 0;
        });
    }
    return items;
}

std::string OBSmartTypeLists::RestAfterOverlap(const std::string& paragraph, const std::string& word)
{
    // The longest overlap is tried first. For "ANNA" and "ANNABEL" it is 4 and leaves "BEL";
    // starting from 1 would match the lone "A" and leave "NNABEL". Case must agree. A word already
    // there in full leaves an empty string, and no overlap returns the whole word.
    for (std::size_t overlap = std::min(paragraph.size(), word.size()); overlap > 0; --overlap) {
        if (paragraph.compare(paragraph.size() - overlap, overlap, word, 0, overlap) == 0)
            return word.substr(overlap);
    }
    return word;
}

void OBSmartTypeLists::AddWordsToSpelling(const OBSPText& text, const std::vector<std::string>& speakers)
{
    // Tested before the engine is used, since the reference taken below cannot be checked for
    // null.
    if (OBSpellCheckEngineImp::Instance() == nullptr)
        return;
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    if (!engine.IsSpellingAvailable())
        return;
    const OBSPTextData::Stored& lists = text.Data().Data();
    // Counts through the kinds, so their values must run without gaps from kCharacters to
    // kTransitions.
    for (std::int32_t kind = kCharacters; kind <= kTransitions; ++kind) {
        // Names, intros and extensions also get a capitalised form; locations, times and
        // transitions get a lower-case one.
        const bool capitalised = kind == kCharacters || kind == kSceneIntros || kind == kExtensions;
        for (const std::string& name : Names(lists, kind))
            IgnoreWordsOf(name, capitalised, engine);
    }
    // Covers speakers that are not in the character list, with the same forms as listed
    // characters.
    for (const std::string& name : speakers)
        IgnoreWordsOf(name, true, engine);
    // AddName keeps the mark out of the extensions, so the loop over the lists does not supply its
    // words. They are added only while automatic continueds are on.
    if (text.MoreContinued().GetAutomaticCharacterContinueds() != 0)
        IgnoreWordsOf(ContinuedMarkOf(text), false, engine);
}
