// The spelling panel's walk through the text of the active pane and its actions on the problem word, apart from the
// panel's controls. A check starts at the selection: a caret checks from its word to the end of the text, then,
// when the user agrees, from the top back to where it began; a selection checks its words, then, when the user
// agrees, the rest of the text. Each step finds one problem and selects it; the actions work on that selection.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/spelling/OBSpellResult.h"
#include "TxeText/Common/text/OBTxeFindReplace.h"

#include <memory>
#include <optional>
#include <string>

class OBSpellCheckedTextPane;
class OBTxeTextSpellMgr;

class OBSpellCheckDialog : public OBTxeFindReplace, public OBObserver {
public:
    // The spelling engine's context of the panel; typing uses the others.
    static constexpr int kSpellingContext = 1;
    // Entries of the string list "Ombrel".
    static constexpr std::int32_t kSelectionDoneMessage = 269;
    static constexpr std::int32_t kSelectionDoneExplanation = 270;
    static constexpr std::int32_t kCheckCompleteNotice = 271;
    static constexpr std::int32_t kWrapMessage = 272;
    static constexpr std::int32_t kWrapExplanation = 273;

    // Hears of selection, pane and document changes from any sender.
    OBSpellCheckDialog();
    ~OBSpellCheckDialog() override;

    // The text of the front text display; null without one.
    OBTextInterface* GetTarget() override;
    void Notify(const OBNotification& notification) override;

    // Prepares a check at the current selection of the front pane; without a spell-checked pane nothing is checked.
    void Start();
    // One step: the next problem, selected; problem 3 when the check is over or has no target.
    OBSpellResult FindNextProblem();
    // The actions on the selected problem word. On an empty selection each beeps and changes nothing; those that
    // edit also beep and change nothing in a locked text.
    virtual void Replace(const std::string& replacement);
    virtual void ReplaceAll(const std::string& replacement);
    virtual void Learn();
    virtual void IgnoreAll();
    virtual void Ignore();
    // Deletes the repeated word, with the character before it when asked.
    virtual void DeleteRepeatedWord(bool withCharacterBefore);
    // Moves the check past the selected word.
    virtual void Skip();
    virtual std::string GetSelectedText();
    // Selects the problem word and scrolls it into view.
    void SelectProblem(const OBGenericRange<int>& range);
    virtual void ResetSearch() { BeginSearch(); }

    // Controls disabled and the check dropped.
    void Reset();
    // Controls enabled; a new check when the target or its selection changed.
    void Restart();
    // No target, or another text or selection than the last problem's.
    bool IsNewTarget();
    // The user declined to go on at the end of the last pass.
    bool IsFinished() const { return mFinished; }
    const OBGenericRange<int>& GetCheckRange() const { return mCheckRange; }

protected:
    // Also the selection of the pane behind the panel, which it would otherwise put back when it takes the keys.
    void SetSelection(const OBRangeSpec& spec) override;
    virtual void OnSelectionChanged() {}
    virtual void ShowProblem(int problem, const std::string& word) = 0;
    virtual void EnableStartButton(bool enable) = 0;
    virtual void EnableLearnButton(bool enable) = 0;
    virtual void EnableExtraControls(bool enable) = 0;
    virtual void EnableChangeToField(bool enable) = 0;
    virtual void EnableGuessTable(bool enable) = 0;
    virtual void ClearSuggestions() = 0;
    virtual void SetErrorWord(const std::string& word) = 0;
    virtual void SetChangeTo(const std::string& text) = 0;
    virtual bool IsAvailable() const { return true; }

private:
    enum class Answer { Stop, ContinueFromTop, ContinueAfterSelection };

    Answer AskToContinue();
    // The selection's range when it can be acted on; beeps and answers nothing otherwise.
    std::optional<OBGenericRange<int>> ActionRange(bool edits);
    OBSpellCheckedTextPane* TargetPane();
    void CollapseSelectionToEnd();
    void SetTargetSelection(const OBGenericRange<int>& range);
    int WholeWordsBefore(const std::string& word, int end);

    std::shared_ptr<OBTxeTextSpellMgr> mSpellMgr;
    bool mCheckingSelection = false;
    OBGenericRange<int> mCheckRange = OBGenericRange<int>::None();
    OBGenericRange<int> mLastRange = OBGenericRange<int>::None();
    int mStartPosition = -1;
    bool mWrapRequested = false;
    bool mInWrappedPass = false;
    bool mFinished = false;
};
