// Everything the find panel shows and holds, as one set of named values that its controls follow both ways: the
// search and replacement texts and their histories, the options, the element choices, the result line, the go-to
// fields and lists. It owns the search engine of the active script and the go-to finders, keeps the search text in
// the shared find buffer and decides when Go can go.
#pragma once

#include "Common/dialogs/OBGotoDialog.h"
#include "Common/script-pane/finders/OBPageFinder.h"
#include "Common/script-pane/finders/OBParagraphFinder.h"
#include "Common/script-pane/finders/OBRevisionFinder.h"
#include "Common/script-pane/finders/OBSceneFinder.h"
#include "Common/script-pane/finders/OBScriptNoteFinder.h"
#include "Core/Macintosh/documents/OMElementChoice.h"
#include "Core/Macintosh/base/OMKeyObservable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class OBDocFindReplace;
class OBSPText;
class OBTextDisplay;

class OMFindController : public OMKeyObservable {
public:
    using Value = std::variant<bool, int, std::string>;

    static constexpr const char* kFindBackwards = "findBackwards";
    static constexpr const char* kMatchCase = "matchCase";
    static constexpr const char* kWholeWords = "wholeWords";
    static constexpr const char* kIsTextPaneActive = "isTextPaneActive";
    static constexpr const char* kFindGoToTab = "findGoToTab";
    static constexpr const char* kGoToType = "goToType";
    static constexpr const char* kGoToParStart = "goToParStart";
    static constexpr const char* kGoToPage = "goToPage";
    static constexpr const char* kFindText = "findText";
    static constexpr const char* kReplaceText = "replaceText";
    static constexpr const char* kResult = "result";
    static constexpr const char* kIsTextPane = "isTextPane";
    static constexpr const char* kElements = "elements";
    static constexpr const char* kFindHistory = "findHistory";
    static constexpr const char* kReplaceHistory = "replaceHistory";
    static constexpr const char* kGoToScene = "goToScene";
    static constexpr const char* kGoToParElement = "goToParElement";
    static constexpr const char* kCanGo = "canGo";
    static constexpr const char* kGoToTypes = "goToTypes";
    // Whether Return in the go-to fields presses Go rather than Next.
    static constexpr const char* kGoIsDefault = "goIsDefault";
    // The go-to lists.
    static constexpr const char* kBookmarks = "bookmarks";
    static constexpr const char* kLabels = "labels";
    static constexpr const char* kRevisions = "revisions";
    static constexpr const char* kNotes = "notes";

    OMFindController();
    ~OMFindController() override;

    // Unset keys read as false, 0 and "".
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    // Empty unless the key holds a number.
    std::optional<int> FindInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    // Tells the key's observers.
    void Set(const std::string& key, Value value);

    bool MatchCase() const { return GetBool(kMatchCase); }
    bool WholeWords() const { return GetBool(kWholeWords); }
    bool FindBackwards() const { return GetBool(kFindBackwards); }
    std::string FindStdString() const { return GetString(kFindText); }
    std::string ReplaceStdString() const { return GetString(kReplaceText); }
    void SetResultsLabel(const std::string& text) { Set(kResult, text); }
    // Whether a text pane is active, for the find buttons.
    void EnableButtons(bool textPane);
    bool IsTextPane() const { return mIsTextPane; }

    // The most recent first, each text once.
    const std::vector<std::string>& FindHistory() const { return mFindHistory; }
    const std::vector<std::string>& ReplaceHistory() const { return mReplaceHistory; }
    void UpdateFindHistory() { AddToHistory(kFindHistory, mFindHistory, FindStdString()); }
    void UpdateReplaceHistory() { AddToHistory(kReplaceHistory, mReplaceHistory, ReplaceStdString()); }

    // The search text goes to the shared find buffer; a text found there when the program becomes active again
    // becomes the search text.
    void UpdateFindPasteboard() const;
    void AppActivated();

    const std::vector<OMElementChoice>& GetElements() const { return mElements; }
    void SetElements(std::vector<OMElementChoice> elements);
    // The user ticks or clears an element; the change handler hears of it.
    void SetElementFind(std::size_t index, bool find);
    void SetElementChoiceHandler(std::function<void()> handler) { mElementChoiceHandler = std::move(handler); }

    // The Find page with the result line cleared; the Go To page as it was left, or on one kind.
    void SelectFind();
    void SelectGoto() { Set(kFindGoToTab, 1); }
    void SelectGotoPane(int type);
    // The go-to page hears of every change of the kind and of the typed page or scene.
    void SetGoToChangeHandler(std::function<void()> handler) { mGoToChangeHandler = std::move(handler); }

    const std::vector<std::string>& GoToTypes() const { return mGoToTypes; }
    // A chosen kind beyond the list falls back to the page.
    void SetGoToTypes(std::vector<std::string> types);
    // Bookmarks and header labels with their offsets; revision sets and note kinds by their descriptions.
    const std::vector<OBParDataObject>& GoToList(const std::string& key) const;
    // No row stays selected.
    void SetGoToList(const std::string& key, std::vector<OBParDataObject> entries);
    // -1 for none.
    int SelectedRow(const std::string& key) const;
    void SelectRow(const std::string& key, int row);

    // Go goes only to a page the active text has, a typed scene or a selected bookmark or header label.
    bool CanGo();
    // Each acts on the active text display; nothing without one.
    void Go();
    void Next(bool previous);

    // The engine over the active script's text; null while no script is active.
    OBDocFindReplace* GetFindReplace();
    // Restarts the search at the end of the selection.
    void SetupFindReplace();

private:
    // An empty text is not kept.
    void AddToHistory(const std::string& key, std::vector<std::string>& history, const std::string& text);

    std::map<std::string, Value> mValues;
    std::vector<std::string> mFindHistory;
    std::vector<std::string> mReplaceHistory;
    std::vector<OMElementChoice> mElements;
    std::function<void()> mElementChoiceHandler;
    // Goes to the selected row of the list after collecting the marks of its kind.
    void GoToListed(const std::string& key, OBParagraphMarkKind kind, OBTextDisplay& display);
    void StepListed(OBParagraphMarkKind kind, bool previous, OBTextDisplay& display);
    void NextParagraph(bool previous, OBTextDisplay& display);
    static bool PageExists(const std::string& label);
    void GoToChanged();

    std::unique_ptr<OBDocFindReplace> mFindReplace;
    std::vector<std::string> mGoToTypes;
    std::map<std::string, std::vector<OBParDataObject>> mGoToLists;
    std::map<std::string, int> mSelectedRows;
    std::function<void()> mGoToChangeHandler;
    OBPageFinder mPageFinder;
    OBSceneFinder mSceneFinder;
    OBParagraphFinder mParagraphFinder;
    OBParDataFinder mParDataFinder;
    OBRevisionFinder mRevisionFinder;
    OBScriptNoteFinder mNoteFinder;
    // Only compared with the active script's text, to know when the engine must be made again.
    const OBSPText* mEngineText = nullptr;
    bool mIsTextPane = false;
};
