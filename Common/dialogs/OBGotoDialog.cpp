/*
 * Observes three notifications from construction to destruction and refreshes the Go To page from
 * them. A change of the active document rebuilds the kinds list and refills the list that belongs
 * to the chosen kind, while every notification checks again whether a text display is active.
 * Bookmarks and header labels come from the active display, revisions and note kinds from the
 * active script's data.
 */
#include "Common/dialogs/OBGotoDialog.h"

#include "Common/dialogs/OBFindReplaceDialog.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"

OBGotoDialog::OBGotoDialog()
{
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    for (const std::string& name : {OBFindReplaceDialog::kActiveDocumentChanged, OBFindReplaceDialog::kSwitchPanelType, kPaneActivated})
        centre.AddObserver(this, name, nullptr);
}

OBGotoDialog::~OBGotoDialog()
{
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

void OBGotoDialog::Notify(const OBNotification& notification)
{
    if (notification.GetName() == OBFindReplaceDialog::kActiveDocumentChanged)
        Refresh();
    UpdateTextPaneActive();
}

void OBGotoDialog::Refresh()
{
    const OBSPText* script = OBFindReplaceDialog::GetActiveSPText();
    // The kinds go in first, because the switch below reads the choice back from the page and a
    // list cut down to "Page" may have changed it.
    SetGoToTypes(GoToTypes(script != nullptr));
    UpdateDefaultButton();
    switch (GetGoToType()) {
    case kBookmark: SetBookmarks(Collect(OBParagraphMarkKind::Bookmark)); break;
    // Without a script the page gets an empty list, so the previous document's names don't stay on
    // show.
    case kRevision: SetRevisions(script != nullptr ? RevisionNames(*script) : std::vector<std::string>()); break;
    case kHeaderLabel: SetHeaderLabels(Collect(OBParagraphMarkKind::Label)); break;
    case kScriptNote: SetScriptNotes(script != nullptr ? ScriptNoteNames(*script) : std::vector<std::string>()); break;
    default: break;
    }
}

void OBGotoDialog::UpdateTextPaneActive()
{
    SetTextPaneActive(OBDisplayMgr::ActiveDisplay() != nullptr);
}

std::vector<std::string> OBGotoDialog::GoToTypes(bool script)
{
    if (!script)
        return {"Page"};
    // The order must match GoToType, whose values are positions in this list: "Bookmark" stands at
    // 3, which is kBookmark.
    return {"Page", "Scene", "Paragraph", "Bookmark", "Revision", "Header label", "ScriptNote"};
}

std::vector<std::string> OBGotoDialog::ScriptNoteNames(const OBSPText& text)
{
    std::vector<std::string> names;
    for (const OBNoteMarker& definition : text.Data().Data().mScriptNoteMgr.GetDefinitions())
        names.push_back(NoteMarkerLabel(definition));
    return names;
}

std::vector<std::string> OBGotoDialog::RevisionNames(const OBSPText& text)
{
    std::vector<std::string> names;
    for (const OBRevisionObject& revision : text.Data().Data().mRevisionMgr.GetRevisions())
        names.push_back(revision.GetName());
    return names;
}

std::vector<OBParDataObject> OBGotoDialog::Collect(OBParagraphMarkKind kind)
{
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    if (display == nullptr)
        return {};
    mParDataFinder.Collect(kind, *display);
    return mParDataFinder.Entries();
}
