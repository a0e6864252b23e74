// The find panel's Find, Replace and Replace All buttons over the active script's search engine, and the panel kept
// in step with the active document, the active pane and the script's elements. What the panel shows and holds is
// the platform half's.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <string>

class OBDocFindReplace;
class OBSPText;

class OBFindReplaceDialog : public OBObserver {
public:
    static constexpr const char* kNotFound = "Not found";
    static constexpr const char* kReplacedFormat = "%d replaced";
    static inline const std::string kActiveDocumentChanged{"Active Document Changed"};
    static inline const std::string kSwitchPanelType{"switch panel type"};

    OBFindReplaceDialog();
    ~OBFindReplaceDialog() override;
    OBFindReplaceDialog(const OBFindReplaceDialog&) = delete;
    OBFindReplaceDialog& operator=(const OBFindReplaceDialog&) = delete;

    void Notify(const OBNotification& notification) override;

    void Find();
    void Replace();
    void ReplaceAll();
    // The buttons act only while a text pane is the active pane.
    void UpdateEnabling();

    // The text of the active script; null when the active document is no script.
    static OBSPText* GetActiveSPText();

protected:
    virtual void RefreshElements() = 0;
    virtual void EnableButtons(bool textPaneActive) = 0;
    // Stores the panel's element choices in the script's find set.
    virtual void ApplyElementChoices() = 0;
    virtual void UpdateFindHistory() = 0;
    virtual void UpdateReplaceHistory() = 0;
    virtual std::string GetFindText() = 0;
    virtual std::string GetReplaceText() = 0;
    virtual bool MatchCase() = 0;
    virtual bool WholeWords() = 0;
    virtual bool FindBackwards() = 0;
    // Null while no script is active.
    virtual OBDocFindReplace* GetFindReplace() = 0;
    virtual void SetResultsLabel(const std::string& text) = 0;

private:
    // Restarts the engine at the selection with the script's current element choices; null without an engine.
    OBDocFindReplace* RestartEngine();
    // The same, but null while the active script is locked: a locked script is never changed.
    OBDocFindReplace* RestartEngineToChange();
    bool FindNext(OBDocFindReplace& engine);
    void ShowFound(bool found);
    // Also leaves what the search selected or replaced to the script pane behind the panel.
    void ShowResult(const std::string& label);
};
