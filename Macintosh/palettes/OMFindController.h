// Everything the find panel shows and holds, as one set of named values that its controls follow both ways: the
// search and replacement texts and their histories, the options, the element choices, the result line and the
// go-to fields. It owns the search engine of the active script and keeps the search text in the shared find
// buffer.
#pragma once

#include "Core/Macintosh/OMElementChoice.h"
#include "Core/Macintosh/OMKeyObservable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class OBDocFindReplace;
class OBSPText;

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

    OMFindController();
    ~OMFindController() override;

    // Unset keys read as false, 0 and "".
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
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
    std::unique_ptr<OBDocFindReplace> mFindReplace;
    // Only compared with the active script's text, to know when the engine must be made again.
    const OBSPText* mEngineText = nullptr;
    bool mIsTextPane = false;
};
