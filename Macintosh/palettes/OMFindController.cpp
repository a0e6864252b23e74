/*
 * Keeps the find panel's state as typed values under string keys and carries out its go-to
 * commands. Setters pass their edits through Change under the key concerned, which is how
 * observers hear of them. Whether Go is possible is computed on request, not stored, so edits of
 * the go-to fields, lists and rows announce kCanGo with an empty change. Go and Next look up the
 * active display on each call and hand it to the finder for the chosen kind. The search engine is
 * kept for one script text and made again when another becomes active.
 */
#include "Macintosh/palettes/OMFindController.h"

#include "Common/dialogs/OBFindReplaceDialog.h"
#include "Common/script-document/OBDocFindReplace.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "platform/toolbox/FindBuffer.h"

#include <algorithm>

// kGoToScene and kGoToParElement get no entry here. For the element this matters: FindInt then
// returns nothing, which NextParagraph can tell apart from a chosen element 0.
OMFindController::OMFindController()
    : mValues{{kFindBackwards, false}, {kMatchCase, false},     {kWholeWords, false},
              {kIsTextPaneActive, false}, {kFindGoToTab, 0},    {kGoToType, 0},
              {kGoToParStart, std::string()}, {kGoToPage, std::string()}, {kFindText, std::string()},
              {kReplaceText, std::string()}, {kResult, std::string()}}
{
}

OMFindController::~OMFindController() = default;

bool OMFindController::GetBool(const std::string& key) const
{
    const auto value = mValues.find(key);
    // The type is tested before the read because std::get throws when the variant holds another
    // type.
    return value != mValues.end() && std::holds_alternative<bool>(value->second) && std::get<bool>(value->second);
}

int OMFindController::GetInt(const std::string& key) const
{
    return FindInt(key).value_or(0);
}

std::optional<int> OMFindController::FindInt(const std::string& key) const
{
    const auto value = mValues.find(key);
    if (value == mValues.end() || !std::holds_alternative<int>(value->second))
        return std::nullopt;
    return std::get<int>(value->second);
}

std::string OMFindController::GetString(const std::string& key) const
{
    const auto value = mValues.find(key);
    return value != mValues.end() && std::holds_alternative<std::string>(value->second)
               ? std::get<std::string>(value->second)
               : std::string();
}

void OMFindController::Set(const std::string& key, Value value)
{
    Change(key, [this, &key, &value] { mValues[key] = std::move(value); });
    // CanGo reads all three of these values, so setting one must also announce kCanGo and reach
    // the go-to page's handler.
    if (key == kGoToType || key == kGoToPage || key == kGoToScene)
        GoToChanged();
}

void OMFindController::GoToChanged()
{
    // The change is empty because nothing is stored under kCanGo; it only prompts observers to ask
    // CanGo again.
    Change(kCanGo, [] {});
    if (mGoToChangeHandler)
        mGoToChangeHandler();
}

void OMFindController::EnableButtons(bool textPane)
{
    Change(kIsTextPane, [this, textPane] { mIsTextPane = textPane; });
}

void OMFindController::UpdateFindPasteboard() const
{
    FindBuffer::Write(FindStdString());
}

void OMFindController::AppActivated()
{
    // When the find buffer yields no text, the current search text stays.
    if (const auto text = FindBuffer::Read())
        Set(kFindText, *text);
}

void OMFindController::SetElements(std::vector<OMElementChoice> elements)
{
    Change(kElements, [this, &elements] { mElements = std::move(elements); });
}

void OMFindController::SetElementFind(std::size_t index, bool find)
{
    // An index past the list changes nothing, and the handler is not called.
    if (index >= mElements.size())
        return;
    Change(kElements, [this, index, find] { mElements[index].find = find; });
    if (mElementChoiceHandler)
        mElementChoiceHandler();
}

void OMFindController::SelectFind()
{
    Set(kFindGoToTab, 0);
    SetResultsLabel({});
}

void OMFindController::SelectGotoPane(int type)
{
    SelectGoto();
    Set(kGoToType, type);
}

void OMFindController::SetGoToTypes(std::vector<std::string> types)
{
    Change(kGoToTypes, [this, &types] { mGoToTypes = std::move(types); });
    // Tested against the new list, which is already in place: with 4 kinds, a chosen 3 stays and a
    // chosen 4 becomes the page. An empty list resets the choice whatever it was.
    if (GetInt(kGoToType) >= static_cast<int>(mGoToTypes.size()))
        Set(kGoToType, static_cast<int>(OBGotoDialog::kPage));
}

const std::vector<OBParDataObject>& OMFindController::GoToList(const std::string& key) const
{
    // Static because a reference is returned, which must outlive the call even when the key has no
    // list.
    static const std::vector<OBParDataObject> none;
    const auto list = mGoToLists.find(key);
    return list != mGoToLists.end() ? list->second : none;
}

void OMFindController::SetGoToList(const std::string& key, std::vector<OBParDataObject> entries)
{
    Change(key, [this, &key, &entries] {
        mGoToLists[key] = std::move(entries);
        // Cleared in the same change as the list, since an old row number could point at a
        // different entry or past the new end.
        mSelectedRows[key] = -1;
    });
    Change(kCanGo, [] {});
}

int OMFindController::SelectedRow(const std::string& key) const
{
    const auto row = mSelectedRows.find(key);
    return row != mSelectedRows.end() ? row->second : -1;
}

void OMFindController::SelectRow(const std::string& key, int row)
{
    // With 3 entries, rows 0 to 2 are kept, while -1 or 3 is stored as -1. Together with the reset
    // in SetGoToList this keeps a stored row inside its list, which GoToListed and Next rely on
    // when they index with it.
    const bool valid = row >= 0 && row < static_cast<int>(GoToList(key).size());
    mSelectedRows[key] = valid ? row : -1;
    Change(kCanGo, [] {});
}

bool OMFindController::CanGo()
{
    switch (GetInt(kGoToType)) {
    case OBGotoDialog::kPage: return PageExists(GetString(kGoToPage));
    // Only emptiness is checked here; finding the scene is left to the finder when Go runs.
    case OBGotoDialog::kScene: return !GetString(kGoToScene).empty();
    case OBGotoDialog::kBookmark: return SelectedRow(kBookmarks) >= 0;
    case OBGotoDialog::kHeaderLabel: return SelectedRow(kLabels) >= 0;
    // Paragraphs, revisions and script notes land here: they are reached by stepping with Next,
    // not by Go.
    default: return false;
    }
}

bool OMFindController::PageExists(const std::string& label)
{
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    // The cast gives null for a text that is not paged, and the label then counts as having no
    // page.
    auto* text = display != nullptr ? dynamic_cast<OBMultiPageText*>(display->GetTxeText()) : nullptr;
    if (label.empty() || text == nullptr)
        return false;
    const std::int32_t index = text->PageIndexFromLabel(label);
    // With 10 pages, indexes 0 to 9 pass; a negative index or 10 does not.
    return index >= 0 && index < text->PageCount(true);
}

void OMFindController::Go()
{
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    // CanGo is asked again here, so a call made while the entry is unusable does nothing, whatever
    // the button shows.
    if (display == nullptr || !CanGo())
        return;
    switch (GetInt(kGoToType)) {
    case OBGotoDialog::kPage: mPageFinder.GoToName(GetString(kGoToPage), *display); break;
    case OBGotoDialog::kScene: mSceneFinder.GoToName(GetString(kGoToScene), *display); break;
    case OBGotoDialog::kBookmark: GoToListed(kBookmarks, OBParagraphMarkKind::Bookmark, *display); break;
    case OBGotoDialog::kHeaderLabel: GoToListed(kLabels, OBParagraphMarkKind::Label, *display); break;
    default: break;
    }
}

void OMFindController::GoToListed(const std::string& key, OBParagraphMarkKind kind, OBTextDisplay& display)
{
    const int row = SelectedRow(key);
    if (row < 0)
        return;
    // The row supplies only a name. The marks are collected from the display just before the jump,
    // so the listed offset is not used.
    const std::string name = GoToList(key)[static_cast<std::size_t>(row)].mName;
    mParDataFinder.Collect(kind, display);
    mParDataFinder.GoToName(name, display);
}

void OMFindController::Next(bool previous)
{
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    if (display == nullptr)
        return;
    switch (GetInt(kGoToType)) {
    case OBGotoDialog::kPage: mPageFinder.GoToNextOrPrevious(previous, *display, {}); break;
    case OBGotoDialog::kScene: mSceneFinder.GoToNextOrPrevious(previous, *display, {}); break;
    case OBGotoDialog::kParagraph: NextParagraph(previous, *display); break;
    case OBGotoDialog::kBookmark: StepListed(OBParagraphMarkKind::Bookmark, previous, *display); break;
    case OBGotoDialog::kRevision: {
        const int row = SelectedRow(kRevisions);
        // With no revision set selected, the finder is given an empty name.
        const std::string set = row >= 0 ? GoToList(kRevisions)[static_cast<std::size_t>(row)].mName : std::string();
        mRevisionFinder.GoToNextOrPrevious(previous, *display, set);
        break;
    }
    case OBGotoDialog::kHeaderLabel: StepListed(OBParagraphMarkKind::Label, previous, *display); break;
    case OBGotoDialog::kScriptNote: mNoteFinder.GoToNextOrPrevious(previous, *display, {}); break;
    default: break;
    }
}

void OMFindController::StepListed(OBParagraphMarkKind kind, bool previous, OBTextDisplay& display)
{
    // One finder serves both bookmarks and header labels, so the wanted kind must be collected
    // before each step.
    mParDataFinder.Collect(kind, display);
    mParDataFinder.GoToNextOrPrevious(previous, display, {});
}

void OMFindController::NextParagraph(bool previous, OBTextDisplay& display)
{
    // No element is chosen once the last document closed, and a list may have shrunk under the choice.
    const std::optional<int> index = FindInt(kGoToParElement);
    if (!index || *index < 0 || *index >= static_cast<int>(mElements.size()))
        return;
    const std::string& element = mElements[static_cast<std::size_t>(*index)].description;
    const std::string start = GetString(kGoToParStart);
    if (start.empty())
        mParagraphFinder.GoToNextOrPrevious(previous, display, element);
    else
        mParagraphFinder.FindText(previous, display, element, start);
}

OBDocFindReplace* OMFindController::GetFindReplace()
{
    OBSPText* text = OBFindReplaceDialog::GetActiveSPText();
    if (text == nullptr) {
        // The engine belongs to one text: the same text keeps it, another replaces it and none
        // drops it. The returned pointer stays owned here, so callers should ask again rather than
        // hold it across a change of script.
        mFindReplace.reset();
    } else if (!mFindReplace || text != mEngineText) {
        mFindReplace = std::make_unique<OBDocFindReplace>(text, nullptr);
    }
    mEngineText = text;
    return mFindReplace.get();
}

void OMFindController::SetupFindReplace()
{
    if (OBDocFindReplace* engine = GetFindReplace())
        engine->BeginSearch();
}

void OMFindController::AddToHistory(const std::string& key, std::vector<std::string>& history,
                                    const std::string& text)
{
    if (text.empty())
        return;
    Change(key, [&history, &text] {
        // Erasing first moves a repeated text to the front: a, b, c becomes c, a, b when c is used
        // again. The text must not refer to an element of this history, as erasing would disturb
        // it.
        std::erase(history, text);
        history.insert(history.begin(), text);
    });
}
