// The thesaurus: looks up the typed word, or the word at the front document's selection, and shows its meanings and
// words in a read-only results pane; a click takes a term over, a double click looks it up, the history menu brings
// back earlier words and Replace puts the chosen word in place of the document's. Made by the Thesaurus command;
// once closed (or after Replace) the next command makes a new one.
#pragma once

#include "Common/dialogs/OBThesaurusHistory.h"
#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <string>

class LEditText;
class LPopupButton;
class OBTxeText;
class OMThesaurusTxeTextPP;

class OMThesaurusDialog : public OMDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("TheS");
    static constexpr ResIDT kViewID = 2100;
    // The results text's size before anything is looked up.
    static constexpr std::int32_t kResultsDefaultSize = 9;
    enum : PaneIDT { kResultsID = 3, kWordFieldID = 4, kReplaceID = 5, kLanguagesID = 10, kHistoryID = 11 };
    static constexpr MessageT kReplaceMessage = 5;
    static constexpr MessageT kLanguageMessage = 10;
    static constexpr MessageT kHistoryMessage = 11;
    // Entry of the string list "Additional Strings": the history's placeholder.
    static constexpr std::int32_t kNoneEntry = 398;

    explicit OMThesaurusDialog(LStream& stream);
    ~OMThesaurusDialog() override;

    // The dialog and its results pane.
    static void RegisterClasses();
    // The Thesaurus command: a new dialog when there is none (none at all without a thesaurus), else the word at the
    // selection looked up in the one there is.
    static void Command();
    // Null while there is none.
    static OMThesaurusDialog* Instance();
    // The program ends the dialog while the toolbox and the spelling engine still run.
    static void Discard();

    void LookUp();
    // The word around the front document's selection start; nothing without one.
    void LookUpSelection();
    // The word field's text while it has the keys, else the results' selection, replaces the word at the front
    // document's selection as one undo step; then the dialog closes.
    void Replace();

    std::string GetWord() const;
    void SetWord(const std::string& word);
    const OBThesaurusHistory& GetHistory() const { return mHistory; }
    OBTxeText& GetResults() { return *mResults; }
    OMThesaurusTxeTextPP& GetResultsPane() { return *mResultsPane; }

    void ListenToMessage(MessageT message, void* parameter) override;
    // Return and Enter look the word up.
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    // Save and Save As reach the front document.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    void DoClose() override;

protected:
    void FinishCreateSelf() override;

private:
    template <class T> T& RequirePane(PaneIDT id);
    void AddToHistory(const std::string& word);
    void BuildLanguagePopup();
    void ShowHistory();
    void TermChosen(const std::string& term, bool lookUp);

    std::unique_ptr<OBTxeText> mResults;
    OMThesaurusTxeTextPP* mResultsPane = nullptr;
    LEditText* mWordField = nullptr;
    LPopupButton* mLanguages = nullptr;
    LPopupButton* mHistoryPopup = nullptr;
    OBThesaurusHistory mHistory;
    bool mClosed = false;
};
