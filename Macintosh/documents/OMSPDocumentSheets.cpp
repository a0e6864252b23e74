/*
 * Answers a script document's requests for dialogs: Offers tells which entries may be asked for,
 * Open acts on them, and MakeExport returns writers for the two exports. Sheets and the reformat
 * window are handed to the document, since they must outlast the call, while the paragraph numbers
 * and bookmarks dialogs exist only for the length of their Run. Neither Open nor MakeExport
 * consults Offers, so the entries named in the three methods have to agree. The class adds no
 * state of its own; each call works on the document it is given.
 */
#include "Macintosh/documents/OMSPDocumentSheets.h"

#include "Common/scene-navigator/OBSPIWindow.h"
#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/export/OMAvidExportDialog.h"
#include "Macintosh/sheets-dialogs/OMBookmarksDialog.h"
#include "Macintosh/sheets-dialogs/OMDocumentHeaderSheet.h"
#include "Macintosh/sheets-dialogs/OMElementsDialog.h"
#include "Macintosh/sheets-dialogs/OMMacrosSheet.h"
#include "Macintosh/sheets-dialogs/OMMoreContinuedSheet.h"
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"
#include "Macintosh/sheets-dialogs/OMParagraphNumbersDialog.h"
#include "Macintosh/sheets-dialogs/OMReformatDialog.h"
#include "Macintosh/sheets-dialogs/OMRevisionsSheet.h"
#include "Macintosh/documents/OMEmailCommandImp.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMTitlePageDlg.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/export/OMScriptNoteExportDialog.h"
#include "Macintosh/sheets-dialogs/OMScriptNotesSheet.h"
#include "Macintosh/sheets-dialogs/OMSmartTypeSheet.h"
#include "Macintosh/sheets-dialogs/OMSpeechControlDlg.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/xml/OBXMLStringMgr.h"

namespace {

// Told once, in place of a dialog that would have nothing to speak with.
bool SpeechIsAvailable()
{
    if (OBTextToSpeechEngine::IsAvailable())
        return true;
    OBShowAlert(OBGetXMLString("kSpeechUnavailable"), OBGetXMLString("kSpeechUnavailableReason"), 0,
                OBDialogTypeCaution);
    return false;
}

// A new reformat window in place of the one the script kept before.
void OpenReformatWindow(OMSPDocument& document)
{
    OMSPWindow* window = document.GetSPWindow();
    if (window == nullptr)
        return;
    std::unique_ptr<OMReformatDialog> dialog = OMReformatDialog::ShowReformatDialog(*window);
    // The address is taken now because the move below leaves dialog empty. The closed action
    // passes it on to tell the document which window has closed.
    const OMReformatDialog* made = dialog.get();
    // The action holds the document by reference, so it must not run once the document is gone. It
    // has to be set before the hand-over, while dialog still points to the window.
    dialog->SetClosedAction([&document, made] { document.ReleaseFloatingWindow(made); });
    document.KeepFloatingWindow(std::move(dialog));
}

// The title page window, shown once made and brought forward each time the script asks for it again.
class TitlePageDialog : public OMSPDocumentDialogs::Dialog {
public:
    // mWindow is made before the body runs, and Show called in a constructor resolves to this
    // class's own version, so the window is on screen as soon as the object exists. If Make
    // throws, the exception passes on and no object is created.
    explicit TitlePageDialog(OMSPDocument& document) : mWindow(OMTitlePageDlg::Make(document)) { Show(); }
    void Show() override
    {
        // Closing the window hides it first, so a request that finds it hidden must show it before
        // Select brings it forward.
        mWindow->Show();
        mWindow->Select();
    }

private:
    std::unique_ptr<OMTitlePageDlg> mWindow;
};

} // namespace

bool OMSPDocumentSheets::Offers(Entry entry) const
{
    // A new entry needs its name here and a case in Open or, for an export, in MakeExport; named
    // here alone it would be offered and then do nothing.
    return entry == Entry::PageLayout || entry == Entry::MoreContinued || entry == Entry::ScriptNotes ||
           entry == Entry::Revisions || entry == Entry::ScriptNotesExport || entry == Entry::AvidExport ||
           entry == Entry::PrintPreview || entry == Entry::SpeechControl || entry == Entry::SpeechCasting ||
           entry == Entry::Report || entry == Entry::SmartType || entry == Entry::Macros ||
           entry == Entry::FormatAssistant || entry == Entry::Email || entry == Entry::HeaderFooter ||
           entry == Entry::ParagraphNumbers || entry == Entry::Elements || entry == Entry::Reformat ||
           entry == Entry::Bookmarks;
}

// The document needs both a script and a window, whatever the entry, because both are dereferenced
// before the switch. Only the report entry uses command.
void OMSPDocumentSheets::Open(Entry entry, OMSPDocument& document, std::int32_t command)
{
    OBSPDocument& script = *document.GetSPDocument();
    LWindow& window = *document.GetSPWindow();
    switch (entry) {
    case Entry::PageLayout:
        document.KeepSheet(std::make_unique<OMPageLayoutSheet>(*script.GetSPText(), script, window));
        break;
    case Entry::MoreContinued: document.KeepSheet(std::make_unique<OMMoreContinuedSheet>(script, window)); break;
    case Entry::HeaderFooter:
        document.KeepSheet(std::make_unique<OMDocumentHeaderSheet>(window, &script, *script.GetSPText()));
        break;
    case Entry::ScriptNotes: document.KeepSheet(std::make_unique<OMScriptNotesSheet>(script, window)); break;
    case Entry::Revisions: document.KeepSheet(std::make_unique<OMRevisionsSheet>(script, window)); break;
    case Entry::SmartType: document.KeepSheet(std::make_unique<OMSmartTypeSheet>(script, window)); break;
    case Entry::Macros: document.KeepSheet(std::make_unique<OMMacrosSheet>(script, window)); break;
    case Entry::PrintPreview: document.ShowPrintPreview(); break;
    case Entry::ParagraphNumbers: OMParagraphNumbersDialog(document).Run(); break;
    case Entry::Elements: OMElementsDialog::Open(script); break;
    case Entry::Reformat: OpenReformatWindow(document); break;
    case Entry::Bookmarks: OMBookmarksDialog(document).Run(); break;
    case Entry::Report: script.MakeReport(command); break;
    case Entry::FormatAssistant: OBFormatAssistantFactory::Get().ShowPanel(); break;
    case Entry::Email: OMEmailCommandImp(&document).Execute(); break;
    case Entry::SpeechControl:
        if (SpeechIsAvailable())
            OMSpeechControlDlg::Open();
        break;
    // The check comes before the sheet is made, so without speech KeepSheet is not reached and the
    // document's current sheet is left alone.
    case Entry::SpeechCasting:
        if (SpeechIsAvailable())
            document.KeepSheet(std::make_unique<OMSpeechEditSheet>(*script.GetSPText(), script, window));
        break;
    // The two export entries land here too, although they are offered: their work is done by the
    // writer from MakeExport.
    default: break;
    }
}

// Nothing is exported here. The writer returned does the work when it is called with a folder, and
// it refers to the document without owning it, so the document must still exist then.
OMSPDocumentDialogs::ExportWriter OMSPDocumentSheets::MakeExport(Entry entry, OMSPDocument& document)
{
    switch (entry) {
    case Entry::ScriptNotesExport:
        // The text and the document's name are fetched when the writer runs, so a rename after it
        // was made still counts.
        return [&document](const OBDirectorySpec& folder) {
            OMScriptNoteExportDialog(*document.GetSPDocument()->GetSPText(), document.GetName()).Export(folder);
        };
    case Entry::AvidExport:
        return [&document](const OBDirectorySpec& folder) { OMAvidExportDialog(document).Export(folder); };
    // An entry that is no export gets an empty writer, which the caller must not call.
    default: return {};
    }
}

std::shared_ptr<OMSPDocumentDialogs::Dialog> OMSPDocumentSheets::MakeTitlePage(OMSPDocument& document)
{
    return std::make_shared<TitlePageDialog>(document);
}

void OMSPDocumentSheets::StorePendingInspectorEdits(OMSPDocument&)
{
    // The inspector is reached through a static call, so the document passed in plays no part.
    OBSPIWindow::CommitIfActive();
}
