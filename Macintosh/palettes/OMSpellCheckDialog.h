// The application's one spelling panel: the walk over the active pane's text, the values and actions of its
// controller and the window that shows them. Made on the first Spelling command and kept until the program ends.
#pragma once

#include "Common/dialogs/OBSpellCheckDialog.h"

#include <memory>

class OMSpellingController;
class OMSpellingWindow;

class OMSpellCheckDialog : public OBSpellCheckDialog {
public:
    // Throws OBException when the panel's window is missing from the program's layouts.
    OMSpellCheckDialog();
    ~OMSpellCheckDialog() override;

    // The panel while the program keeps one; null before the first Spelling command.
    static OMSpellCheckDialog* Instance();
    // The program ends its panel while the spelling engine and the toolbox still run.
    static void Discard();

    // Brings the panel to the front; with a target whose text is not empty and when asked, checks at once.
    void Show(bool startNow);
    bool IsVisible() const;

    OMSpellingController& GetController() { return *mController; }
    OMSpellingWindow& GetWindow() { return *mWindow; }

protected:
    void OnSelectionChanged() override;
    void ShowProblem(int problem, const std::string& word) override;
    void EnableStartButton(bool enable) override;
    void EnableLearnButton(bool enable) override;
    void EnableExtraControls(bool) override {}
    void EnableChangeToField(bool enable) override;
    void EnableGuessTable(bool enable) override;
    void ClearSuggestions() override;
    void SetErrorWord(const std::string& word) override;
    void SetChangeTo(const std::string& text) override;

private:
    std::unique_ptr<OMSpellingController> mController;
    std::unique_ptr<OMSpellingWindow> mWindow;
};

// The Spelling command: shows the panel, made the first time, and with the flag starts checking.
void OMShowSpellCheckDialog(bool startNow);
