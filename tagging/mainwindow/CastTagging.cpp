/*
 * Finds cast names in a script's paragraphs and records each as an element, a link to the scene
 * and an instance in the text. The caller makes one object per pass, calls BeginScene at every
 * scene heading and Tag for every paragraph in script order. Cues and action text share one record
 * of names met, which BeginScene empties, so that a name is tagged at its first place in a scene
 * and not again.
 */
#include "tagging/mainwindow/CastTagging.h"

#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RegEx.h"
#include "tagging/model/Document.h"
#include "tagging/model/ScriptParagraph.h"
#include "tagging/shell/PreferenceClass.h"

#include <array>

namespace {

constexpr std::string_view kCueBlanks = " \t";
// The character that must follow a name for it to count as a word.
constexpr std::string_view kAfterName = "[\\s*.*,*!*?* *]";
// Compared with the cue in capitals and spelt exactly so: "ANNA (V.O.)" gives no name, while "ANNA
// (VO)" only loses its bracket and gives "ANNA".
constexpr std::array<std::string_view, 3> kVoicesNotSeen = {"(V.O.)", "(O.S.)", "(O.C.)"};
// The category that the first category of a new list gets, "Cast Members" in the default list: names in
// action text are sought among its elements only.
constexpr std::int32_t kFirstCategoryID = 0;

// The result is a view into the caller's text, not a copy. TagCue relies on that to work out where
// the name starts.
std::string_view TrimmedCueBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kCueBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kCueBlanks) + 1 - first);
}

// The name a cue, in capitals, gives the cast; empty for a voice not seen.
std::string_view CueName(std::string_view cue)
{
    // "  ANNA (CONT'D)" becomes "ANNA (CONT'D)", then "ANNA"; a cue without a bracket is kept
    // whole. The view is good only while the caller's capitals live.
    std::string_view name = TrimmedCueBlanks(cue);
    for (std::string_view voice : kVoicesNotSeen)
        if (name.find(voice) != std::string_view::npos)
            return {};
    // An extension such as "(CONT'D)" is no part of the name.
    return TrimmedCueBlanks(name.substr(0, name.find('(')));
}

std::optional<RegExMatch> SearchLiterally(std::string_view pattern, std::string_view text, bool oneLine)
{
    // The pattern is used as it comes: the caller must already have escaped the name in it.
    RegEx search;
    RegEx::Options options;
    options.mTreatTargetAsOneLine = oneLine;
    search.SetOptions(options);
    search.SetSearchPattern(pattern);
    return search.Search(text);
}

} // namespace

CastTagging::CastTagging(Document& document, const PreferenceClass& prefs, bool searchActionText)
    : mDocument(document),
      mTagCues(prefs.AutoTagChars == 1),
      mTagActionText(prefs.AutoTagInAction == 1 && searchActionText),
      mCueType(document.ScriptElementList.GetElementType("Character")),
      mActionType(document.ScriptElementList.GetElementType("Action")),
      mCastCategory(document.ZAZCategoryList.GetCategoryByName("Cast Members")),
      mTagCountAtStart(TagCount())
{
    // Needed only when both kinds are tagged: action text is searched for known elements, and a
    // cue further down would not be one yet. The tag count was taken before this, so elements
    // added here count as tags added.
    if (mTagCues && mTagActionText)
        LearnTheCast();
}

void CastTagging::LearnTheCast()
{
    // Adds elements only; links and instances wait until the paragraphs are tagged.
    for (const auto& paragraph : mDocument.ParagraphList.List()) {
        if (paragraph->GetElementType() != mCueType)
            continue;
        const std::string cue = RBString::Uppercase(paragraph->GetText());
        if (const std::string_view name = CueName(cue); !name.empty())
            mDocument.ZAZElementList.AddElementUnique(mCastCategory, name);
    }
}

void CastTagging::BeginScene(std::int32_t sceneID)
{
    mScene = sceneID;
    // Forgetting the names lets the same character be tagged once more in the new scene.
    mMet.Init();
}

void CastTagging::Tag(const ScriptParagraph& paragraph)
{
    if (mTagCues && paragraph.GetElementType() == mCueType)
        TagCue(paragraph);
    if (mTagActionText && paragraph.GetElementType() == mActionType)
        TagActionText(paragraph);
}

void CastTagging::TagCue(const ScriptParagraph& paragraph)
{
    const std::string cue = RBString::Uppercase(paragraph.GetText());
    const std::string_view name = CueName(cue);
    if (name.empty())
        return;
    // For "  ANNA" the name's view starts 2 characters into the capitals, and that offset is
    // stored as the place in the paragraph. It holds because capitals take the place of the typed
    // letters one for one.
    if (!mMet.GetStatus(name))
        TagName(name, paragraph.GetParagraphID(), static_cast<std::int32_t>(name.data() - cue.data()));
    mMet.Insert(name);
    mMet.SetStatus(name, true);
}

void CastTagging::TagActionText(const ScriptParagraph& paragraph)
{
    // Only the elements there were when the paragraph was reached: tagging may add some.
    const std::size_t count = mDocument.ZAZElementList.List().size();
    // Only elements added since the last action paragraph are put in capitals. Position n here
    // must stay element n of the list, so nothing may be removed from that list during a pass.
    for (std::size_t position = mCapitalNames.size(); position < count; ++position)
        mCapitalNames.push_back(RBString::Uppercase(mDocument.ZAZElementList.List()[position]->Text()));
    // Most names are nowhere in a paragraph: a plain look first spares making their patterns.
    const std::string capitals = RBString::Uppercase(paragraph.GetText());
    for (std::size_t position = 0; position < count; ++position) {
        // Held by value, since TagName can add to the list while this element's text is still in
        // use.
        const auto element = mDocument.ZAZElementList.List()[position];
        if (element->Category() != kFirstCategoryID || capitals.find(mCapitalNames[position]) == std::string::npos ||
            mMet.GetStatus(element->Text()))
            continue;
        // The plain look also finds "ANN" inside "ANNA"; this search decides whether it stands as
        // a word.
        const std::int32_t start = SearchActionForCharacter(paragraph.GetText(), element->Text());
        if (start < 0)
            continue;
        TagName(element->Text(), paragraph.GetParagraphID(), start);
        mMet.Insert(element->Text());
        mMet.SetStatus(element->Text(), true);
    }
}

void CastTagging::TagName(std::string_view name, std::int32_t paragraphID, std::int32_t start)
{
    // The element comes first because its ID goes into both the scene link and the instance.
    const std::int32_t element = mDocument.ZAZElementList.AddElementUnique(mCastCategory, name);
    mDocument.ElementSceneList.Add(mScene, mCastCategory, element);
    mDocument.ElementInstanceList.AddInstance(mCastCategory, paragraphID, element, mScene, start,
                                              static_cast<std::int32_t>(name.size()));
}

std::size_t CastTagging::TagCount() const
{
    // The sum can stand for a change because this class only adds to the three lists; a removal in
    // the same pass could cancel an addition.
    return mDocument.ZAZElementList.List().size() + mDocument.ElementSceneList.List().size() +
           mDocument.ElementInstanceList.List().size();
}

std::int32_t CastTagging::SearchActionForCharacter(std::string_view text, std::string_view name)
{
    if (name.empty())
        return -1;
    // Escaped so that the dot in "MR. X" matches a dot and not any character.
    const std::string literal = RegEx::Escape(name);
    if (SearchLiterally("^" + literal + std::string(kAfterName), text, true))
        return 0;
    // In "Enter ANNA." the match starts at the blank, 5, so the name is at 6. A character must
    // follow: "Enter ANNA" with nothing after it gives -1.
    if (const auto found = SearchLiterally(" " + literal + std::string(kAfterName), text, false))
        return found->Start() + 1;
    return -1;
}
