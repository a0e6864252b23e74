/*
 * Keeps the script's paragraphs in order, finds them by identifier and searches them scene by
 * scene. Lookups go through mPositionByID, which must follow each change of mList: an append adds
 * one entry, while an insertion or a replaced list rebuilds it. The element definitions of the
 * document supply the codes that tell headings, characters and action apart. Both text searches
 * only build a pattern and a finder; SearchScene walks the scene for them and records the first
 * find in the selection.
 */
#include "tagging/model/ScriptParagraphListManager.h"

#include "platform/rbframework/RegEx.h"
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/Document.h"
#include "tagging/model/DocumentObserver.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>
#include <cctype>

namespace {

// The code the word processor's screenplay stationery gives its second element, the scene heading.
constexpr std::int32_t kStationerySceneHeadingCode = 2;

} // namespace

void ScriptParagraphListManager::AddParagraph(std::string_view number, std::string_view pageStart,
                                              std::string_view pageLength, std::int32_t paragraphID,
                                              std::int32_t elementCode, std::string_view text)
{
    auto paragraph = std::make_shared<ScriptParagraph>();
    paragraph->SetText(text);
    GiveID(*paragraph, paragraphID);
    paragraph->SetParagraphIndex(paragraphID);
    paragraph->SetParagraphType(elementCode);
    paragraph->SetElementType(elementCode);
    paragraph->SetElementNumber(number);
    paragraph->SetPage(pageStart, pageLength);
    mList.push_back(std::move(paragraph));
    // An append moves no other paragraph, so one new entry keeps the index right.
    AddToIndex(mList.size() - 1);
}

void ScriptParagraphListManager::InsertElement(std::int32_t position, std::int32_t paragraphID,
                                               std::int32_t paragraphType)
{
    auto paragraph = std::make_shared<ScriptParagraph>();
    GiveID(*paragraph, paragraphID);
    paragraph->SetParagraphType(paragraphType);
    // With three paragraphs, position -5 becomes 0 and position 9 becomes 3, which appends.
    const std::int32_t place = std::clamp(position, 0, static_cast<std::int32_t>(mList.size()));
    mList.insert(mList.begin() + place, std::move(paragraph));
    // Paragraphs behind the new one have moved up by one, so their indexed positions are stale.
    // The new paragraph also has element code 0 until one is set, for instance by SetElementTypes,
    // and does not count as a heading before that.
    RebuildIndex();
}

void ScriptParagraphListManager::GiveID(ScriptParagraph& paragraph, std::int32_t paragraphID) const
{
    // A negative identifier is stored like any other; the observer is merely told, and only if
    // there is a document with one.
    paragraph.SetParagraphID(paragraphID);
    if (paragraphID < 0 && mDocument != nullptr && mDocument->Observer() != nullptr)
        mDocument->Observer()->NegativeParagraphIDGiven(paragraphID);
}

void ScriptParagraphListManager::FreeList()
{
    mList.clear();
    // Positions left behind would point into an empty list.
    mPositionByID.clear();
}

ScriptParagraphListManager::Ref ScriptParagraphListManager::GetParagraphByID(std::int32_t paragraphID) const
{
    if (mList.empty())
        return nullptr;
    const std::int32_t position = GetParagraphOffsetByID(paragraphID);
    // A miss gives the first paragraph, so a caller that must tell a miss from a find needs
    // GetParagraphOffsetByID.
    return mList[position < 0 ? 0 : static_cast<std::size_t>(position)];
}

std::int32_t ScriptParagraphListManager::GetParagraphOffsetByID(std::int32_t paragraphID) const
{
    const auto found = mPositionByID.find(paragraphID);
    return found != mPositionByID.end() ? static_cast<std::int32_t>(found->second) : -1;
}

std::int32_t ScriptParagraphListManager::GetSceneOffsetByID(std::int32_t paragraphID) const
{
    const std::int32_t heading = SceneHeadingCode();
    // Walks back from the paragraph itself: with headings at 0 and 4, a paragraph at 6 gives 4 and
    // the heading at 4 gives itself. An unknown identifier starts at -1 and skips the loop.
    for (std::int32_t position = GetParagraphOffsetByID(paragraphID); position >= 0; --position)
        if (mList[static_cast<std::size_t>(position)]->GetElementType() == heading)
            return position;
    return -1;
}

std::int32_t ScriptParagraphListManager::SceneHeadingCode() const
{
    const std::int32_t code = ElementCode("Scene Heading");
    return code != 0 ? code : kStationerySceneHeadingCode;
}

std::int32_t ScriptParagraphListManager::ElementCode(std::string_view name) const
{
    return mDocument ? mDocument->ScriptElementList.GetElementType(name) : 0;
}

// The lookup uses the paragraph type, which is not changed here, so the method can run again after
// the definitions change. It needs a document unless the list is empty. Justification is left
// alone.
void ScriptParagraphListManager::SetElementTypes()
{
    for (const Ref& paragraph : mList) {
        const ScriptElementListManager::Ref element =
            mDocument->ScriptElementList.GetElementByParagraphType(paragraph->GetParagraphType());
        if (!element)
            continue;
        paragraph->SetElementType(element->GetElementType());
        paragraph->SetMargins(element->LeftMargin(), element->RightMargin());
        paragraph->SetTopExtra(element->GetTopExtra());
    }
}

void ScriptParagraphListManager::GetScene(std::int32_t headingPosition, std::vector<Ref>& paragraphs) const
{
    if (mList.empty())
        return;
    // A negative position turns into a huge unsigned one, which at() rejects. The paragraph there
    // is taken whatever its code, since only those after it are tested.
    const auto heading = static_cast<std::size_t>(headingPosition);
    paragraphs.push_back(mList.at(heading));
    for (std::size_t position = heading + 1; position < mList.size(); ++position) {
        if (mList[position]->GetElementType() == kStationerySceneHeadingCode)
            return;
        paragraphs.push_back(mList[position]);
    }
}

bool ScriptParagraphListManager::DoesSceneContainText(std::int32_t headingPosition, std::string_view text,
                                                      CurrentSelectionData& selection) const
{
    RegEx regex;
    // Inside the brackets each asterisk is a plain character, not a repeat. The class must match
    // one character, so "lamp" is found in "a lamp, lit" but not where the paragraph ends right
    // after it.
    regex.SetSearchPattern(RegEx::Escape(text) + R"([\s*.*,*!*?* *])");
    return SearchScene(headingPosition, text, [&regex](const ScriptParagraph& paragraph) -> std::optional<std::int32_t> {
        const std::optional<RegExMatch> match = regex.Search(paragraph.GetText());
        if (!match || match->Text().empty())
            return std::nullopt;
        return match->Start();
    }, selection);
}

bool ScriptParagraphListManager::DoesSceneContainElement(std::int32_t headingPosition, std::string_view text,
                                                         std::int32_t elementType, std::int32_t autoTagInAction,
                                                         CurrentSelectionData& selection) const
{
    const bool character = elementType == ElementCode("Character");
    const std::int32_t action = ElementCode("Action");
    RegEx regex;
    // For a character the trailing class may match nothing, so a name that fills its whole
    // paragraph is found; for other elements one following character is required.
    regex.SetSearchPattern(character ? R"(^\s*)" + RegEx::Escape(text) + R"([\s.,!?]*)"
                                     : R"(\s*)" + RegEx::Escape(text) + R"([\s.,!?])");
    const bool skipAction = character && autoTagInAction == 0;
    return SearchScene(headingPosition, text, [&](const ScriptParagraph& paragraph) -> std::optional<std::int32_t> {
        if (skipAction && paragraph.GetElementType() == action)
            return std::nullopt;
        const std::optional<RegExMatch> match = regex.Search(paragraph.GetText());
        if (!match)
            return std::nullopt;
        const std::string& found = match->Text();
        // The match may begin with white space, which must not be part of the selection: a match
        // at 0 with two leading blanks gives start 2. The character is taken as unsigned because
        // std::isspace is undefined for negative values other than EOF.
        const auto blanks = std::find_if(found.begin(), found.end(), [](unsigned char c) { return !std::isspace(c); });
        return match->Start() + static_cast<std::int32_t>(blanks - found.begin());
    }, selection);
}

bool ScriptParagraphListManager::SearchScene(std::int32_t headingPosition, std::string_view text, const Finder& find,
                                             CurrentSelectionData& selection) const
{
    // -1 is accepted and starts the search at position 0, which covers the paragraphs before the
    // first heading, where GetSceneOffsetByID also gives -1.
    if (headingPosition < -1)
        return false;
    const std::int32_t heading = SceneHeadingCode();
    for (auto position = static_cast<std::size_t>(headingPosition + 1); position < mList.size(); ++position) {
        const ScriptParagraph& paragraph = *mList[position];
        // Tested before the finder runs, so a match in the next scene's heading is never reported.
        if (paragraph.GetElementType() == heading)
            return false;
        if (const std::optional<std::int32_t> start = find(paragraph)) {
            // For a heading at 4 and a find at 7 the field is 3. The length is that of the sought
            // text, without the blank or punctuation the pattern matched after it.
            selection.SetCurrentSelection(static_cast<std::int32_t>(position) - headingPosition,
                                          paragraph.GetParagraphID(), *start, static_cast<std::int32_t>(text.size()),
                                          text);
            return true;
        }
    }
    return false;
}

void ScriptParagraphListManager::GetAllParagraphs(std::vector<Ref>& paragraphs) const
{
    // The references are copied, not the paragraphs, so a change made through the array shows in
    // this list too.
    paragraphs.insert(paragraphs.end(), mList.begin(), mList.end());
}

void ScriptParagraphListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ScriptParagraph::kListName, &ScriptParagraph::Write);
}

void ScriptParagraphListManager::Read(BinaryStream& stream, TagFileType generation)
{
    // The new list is read in full before Replace runs, so an exception leaves the old paragraphs
    // and their index in place.
    Replace(TagBinaryForm::ReadList<ScriptParagraph>(stream, generation, ScriptParagraph::kListName,
                                                     &ScriptParagraph::Read));
}

obXMLElement::Ref ScriptParagraphListManager::WriteXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList("ParagraphList", mList, &ScriptParagraph::WriteXML, progress);
}

void ScriptParagraphListManager::ReadXML(const obXMLElement& parent)
{
    if (auto paragraphs = TagXMLForm::ReadList<ScriptParagraph>(parent, "ParagraphList", &ScriptParagraph::ReadXML))
        Replace(std::move(*paragraphs));
}

void ScriptParagraphListManager::Replace(std::vector<Ref> paragraphs)
{
    mList = std::move(paragraphs);
    RebuildIndex();
}

void ScriptParagraphListManager::RebuildIndex()
{
    // Needed because AddToIndex does not overwrite an entry, so old positions would survive.
    mPositionByID.clear();
    for (std::size_t position = 0; position < mList.size(); ++position)
        AddToIndex(position);
}

void ScriptParagraphListManager::AddToIndex(std::size_t position)
{
    // try_emplace keeps an existing entry, and positions are added in rising order, so the first
    // bearer of a duplicate wins: identifiers 7, 9, 7 index 7 at 0 and 9 at 1.
    mPositionByID.try_emplace(mList[position]->GetParagraphID(), position);
}
