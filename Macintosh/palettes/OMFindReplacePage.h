// The find panel's Find page: the find buttons' logic reading what the panel holds and showing its results there.
#pragma once

#include "Common/dialogs/OBFindReplaceDialog.h"

class OMFindController;

class OMFindReplacePage : public OBFindReplaceDialog {
public:
    // The controller is not owned; the page applies the element choices whenever the user changes one.
    explicit OMFindReplacePage(OMFindController& controller);
    ~OMFindReplacePage() override;

protected:
    // Lists the active script's elements with their find flags; none without a script.
    void RefreshElements() override;
    void EnableButtons(bool textPaneActive) override;
    // Stores the panel's choices in the active script's find set, then shares the search text.
    void ApplyElementChoices() override;
    void UpdateFindHistory() override;
    void UpdateReplaceHistory() override;
    std::string GetFindText() override;
    std::string GetReplaceText() override;
    bool MatchCase() override;
    bool WholeWords() override;
    bool FindBackwards() override;
    OBDocFindReplace* GetFindReplace() override;
    void SetResultsLabel(const std::string& text) override;

private:
    OMFindController& mController;
};
