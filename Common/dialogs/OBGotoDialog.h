// The find panel's Go To page: the kinds of target the active document offers and the lists of bookmarks, header
// labels, revision sets and note kinds to choose from, kept in step with the active document and pane. What the
// page shows is the platform half's.
#pragma once

#include "Common/script-pane/finders/OBParDataFinder.h"
#include "Core/Common/base/OBNotificationCenter.h"

#include <string>
#include <vector>

class OBSPText;

class OBGotoDialog : public OBObserver {
public:
    // The kinds of target, in the order of the kinds list.
    enum GoToType { kPage = 0, kScene, kParagraph, kBookmark, kRevision, kHeaderLabel, kScriptNote };

    OBGotoDialog();
    ~OBGotoDialog() override;
    OBGotoDialog(const OBGotoDialog&) = delete;
    OBGotoDialog& operator=(const OBGotoDialog&) = delete;

    void Notify(const OBNotification& notification) override;

    // Offers the kinds the active document has ("Page" alone without a script) and fills the chosen kind's list.
    void Refresh();
    // The go-to controls act only while a text display is active.
    void UpdateTextPaneActive();

    // The kinds list: "Page", and with a script also the kinds that only a script has.
    static std::vector<std::string> GoToTypes(bool script);
    // A note kind as the list shows it: "[", its marker, "] - " and its name.
    static std::vector<std::string> ScriptNoteNames(const OBSPText& text);
    static std::vector<std::string> RevisionNames(const OBSPText& text);

protected:
    virtual void SetRevisions(const std::vector<std::string>& names) = 0;
    virtual void SetBookmarks(const std::vector<OBParDataObject>& bookmarks) = 0;
    virtual void SetHeaderLabels(const std::vector<OBParDataObject>& labels) = 0;
    virtual void SetScriptNotes(const std::vector<std::string>& names) = 0;
    virtual int GetGoToType() = 0;
    virtual void SetGoToTypes(const std::vector<std::string>& types) = 0;
    // Go is the default button while it can go, else Next.
    virtual void UpdateDefaultButton() = 0;
    virtual void SetTextPaneActive(bool active) = 0;

private:
    // The active display's paragraphs with a mark of the kind; none without a display.
    std::vector<OBParDataObject> Collect(OBParagraphMarkKind kind);

    OBParDataFinder mParDataFinder;
};
