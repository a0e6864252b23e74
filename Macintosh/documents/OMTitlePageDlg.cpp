/*
 * Runs the title page's window: it borrows the title page text from the script, edits it in the
 * single text pane, and prints it. While the window exists it stands in as the text's undo manager
 * and listener, which is how edits mark the document as modified and menus get refreshed; the
 * destructor puts the former ones back. Make creates the window with the document as its super
 * commander, and FinishCreateSelf finds the document through that link. Closing only hides the
 * window at once and leaves its release to a timer.
 */
#include "Macintosh/documents/OMTitlePageDlg.h"

#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-document/printing/OBPrintTitlePage.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/documents/OMTitlePageCommandHandler.h"
#include "Macintosh/sheets-dialogs/OMTitlePageHeaderSheet.h"
#include "Macintosh/toolbars/OMWindowToolbarFactories.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/UReanimator.h"

namespace {

// Bits of a text event.
constexpr std::uint32_t kTitleContentChanged = 1;
// The values are single bits, so one event can report several changes: 33 means content and undo
// together, and sets off both branches of TextChangedEvent.
constexpr std::uint32_t kTitleSelectionChanged = 2;
constexpr std::uint32_t kTitleUndoChanged = 32;

} // namespace

OMTitlePageDlg::OMTitlePageDlg(LStream& stream) : OMSinglePanelWindow(stream) {}

OMTitlePageDlg::~OMTitlePageDlg()
{
    OBNotificationCenter::Instance().RemoveObserver(this, "");
    // A pending timer holds a pointer to this window and would run on a destroyed object if it
    // were left in place.
    if (mClosing)
        Scheduler::Instance().Remove(*mClosing);
    // Drops the spell checker set in SetUpText, which works on the text this window is about to
    // let go.
    if (OMTxeTextPP* pane = GetTextPane())
        pane->SetTarget(nullptr);
    // The text belongs to the script and outlives the window, so it must not keep pointing here.
    // mText is null when set-up stopped early, and then there is nothing to restore.
    if (mText) {
        mText->SetUndoMgr(mOldUndoMgr);
        mText->SetListener(mOldListener);
    }
}

void OMTitlePageDlg::RegisterClasses()
{
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMTitlePageDlg>);
}

std::unique_ptr<OMTitlePageDlg> OMTitlePageDlg::Make(OMSPDocument& document)
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, &document);
    auto* made = dynamic_cast<OMTitlePageDlg*>(window.get());
    if (made == nullptr)
        throw OBException("View " + std::to_string(kViewID) + " is no title page window", -1);
    // The cast pointer is the same object, so ownership passes from one smart pointer to the
    // other. Until this line the first one still owns the window and destroys it if the exception
    // is thrown.
    window.release();
    return std::unique_ptr<OMTitlePageDlg>(made);
}

void OMTitlePageDlg::FinishCreateSelf()
{
    OMSinglePanelWindow::FinishCreateSelf();
    mDocument = dynamic_cast<OMSPDocument*>(GetSuperCommander());
    // Without a document, a script or a text view the window stays bare, with no text, title or
    // toolbar. The other methods therefore test mDocument or mText before using them.
    if (!mDocument || !mDocument->GetSPDocument() || !GetTextView())
        return;
    SetUpText();
    SetTitle(kTitlePrefix + mDocument->GetName());
    InstallToolbar(std::make_unique<OMTitlePageToolbarFactory>(), OMTitlePageToolbarFactory::kToolbarIdentifier);
    FollowSelectionAfterPauses();
}

void OMTitlePageDlg::SetUpText()
{
    mText = &mDocument->GetSPDocument()->GetTitlePage();
    // The former undo manager and listener must be read before the window takes their place, or
    // the destructor could not restore them.
    mOldUndoMgr = mText->GetUndoMgr();
    mOldListener = mText->GetListener();
    mText->SetUndoMgr(this);
    mText->SetListener(this);
    OBNotificationCenter::Instance().AddObserver(this, kTextChanged, static_cast<const OBTextInterface*>(mText));
    // The view must have its text before ConnectTextView, which attaches the ruler and updates the
    // page and zoom controls from that text.
    GetTextView()->SetText(*mText);
    ConnectTextView();
    OMTxeTextPP* pane = GetTextPane();
    if (!pane)
        return;
    pane->SetCommandHandler(std::make_unique<OMTitlePageCommandHandler>(*pane));
    auto spelling = boost::shared_ptr<OBSpellCheck>(
        new OBTxeTextSpellMgr(mText, boost::shared_ptr<OBIgnoreUncapPolicy>(new OBIgnoreUncapPolicy)));
    // Words the writer told the script to ignore are ignored on its title page too.
    spelling->SetDocData(&mDocument->GetSPDocument()->GetSPText()->SpellIgnoreLists());
    pane->SetTarget(std::make_shared<OBAutoSpellChecker>(mText, spelling));
}

void OMTitlePageDlg::TextChangedEvent(const OBTextEvent& event)
{
    if ((event.GetValue() & kTitleContentChanged) != 0 && mDocument)
        mDocument->SetModified(true);
    if ((event.GetValue() & (kTitleSelectionChanged | kTitleUndoChanged)) != 0)
        LCommander::SetUpdateCommandStatus(true);
}

void OMTitlePageDlg::Notify(const OBNotification&)
{
    if (mDocument)
        mDocument->SetModified(true);
}

// Releasing the title page can destroy this window, so it is put off until this call has returned.
// A second close while the timer is pending only hides the window again.
void OMTitlePageDlg::AttemptClose()
{
    Hide();
    if (mClosing || !mDocument)
        return;
    OMSPDocument* document = mDocument;
    mClosing = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this, document] {
        // Cleared before the release, so that the destructor does not try to remove the timer that
        // is just running. The document is captured separately because this window may be gone
        // once the release begins.
        mClosing.reset();
        document->ReleaseTitlePage();
    });
}

bool OMTitlePageDlg::ObeyCommand(CommandT command, void* parameter)
{
    switch (command) {
    case kCmdPrint:
        PrintTitlePage();
        return true;
    case kCmdHeaderFooter:
        if (mDocument && mText) {
            // The old sheet is destroyed first; assignment alone would build the new one while the
            // old was still attached to the window.
            mHeaderSheet.reset();
            mHeaderSheet = std::make_unique<OMTitlePageHeaderSheet>(*this, mDocument->GetSPDocument(), *mText);
        }
        return true;
    default:
        return OMSinglePanelWindow::ObeyCommand(command, parameter);
    }
}

void OMTitlePageDlg::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                       std::string& name)
{
    switch (command) {
    case cmd_Close:
        enabled = true;
        return;
    case kCmdPrint:
        // A locked script's title page cannot be printed from the menu.
        enabled = mDocument && !mDocument->GetSPDocument()->IsLocked();
        return;
    case kCmdHeaderFooter:
        enabled = mDocument && mText;
        return;
    default:
        OMSinglePanelWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}

OBWindowState OMTitlePageDlg::MaximumWindowState(const OBWindow& window) const
{
    OBWindowState state = OMSinglePanelWindow::MaximumWindowState(window);
    const OBGenericRect<std::int32_t> screen = GetScreenBounds();
    const OBGenericRect<std::int32_t> wanted(kZoomLeft, screen.Top() + kZoomTopGap, kZoomRight, screen.Bottom());
    // On a small or shifted screen the fixed frame is cut to what the screen shows.
    const OBGenericRect<std::int32_t> inside = OBGenericRect<std::int32_t>::Intersection(wanted, state.mBounds);
    // If the wanted frame and the base class's bounds do not overlap at all, the base bounds stay,
    // so the window never zooms to an empty frame.
    if (!inside.IsEmpty())
        state.mBounds = inside;
    return state;
}

void OMTitlePageDlg::PrintTitlePage()
{
    if (!mDocument || !mDocument->GetSPDocument())
        return;
    OBSPDocument& script = *mDocument->GetSPDocument();
    // The dialog works on a copy, so this method does not write the choices made for this job back
    // to the script.
    OBPrintSpec spec = script.GetPrintSpec();
    if (!OMGenericPrintDialog(script).Run(spec))
        return;
    OBPrintContext job = spec.MakeContext();
    // The job is finished only when the title page was printed successfully; a false result leaves
    // it unfinished.
    if (OBPrintTitlePage(job, script, OBGetXMLString("kTitlePagePrintJob")).Run())
        job.Finish();
}
