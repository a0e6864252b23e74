// The find panel's Go To page: fills the panel's kinds list and go-to lists and tells it whether a text display is
// active. The page and scene are typed and the elements come with the Find page's element list, so those have no
// list here.
#pragma once

#include "Common/dialogs/OBGotoDialog.h"

class OMFindController;

class OMGotoPage : public OBGotoDialog {
public:
    // The controller is not owned; the page refreshes whenever the chosen kind or a typed target changes.
    explicit OMGotoPage(OMFindController& controller);
    ~OMGotoPage() override;

    // Without a script no paragraph element stays chosen.
    void Notify(const OBNotification& notification) override;

protected:
    void SetRevisions(const std::vector<std::string>& names) override;
    void SetBookmarks(const std::vector<OBParDataObject>& bookmarks) override;
    void SetHeaderLabels(const std::vector<OBParDataObject>& labels) override;
    void SetScriptNotes(const std::vector<std::string>& names) override;
    int GetGoToType() override;
    void SetGoToTypes(const std::vector<std::string>& types) override;
    void UpdateDefaultButton() override;
    void SetTextPaneActive(bool active) override;

private:
    static std::vector<OBParDataObject> Described(const std::vector<std::string>& names);

    OMFindController& mController;
};
