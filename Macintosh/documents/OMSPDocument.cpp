/*
 * Builds a script with its window, moves it between files and memory, and keeps the dialogs and
 * windows opened on it. The constructor and ReadFile both end in ForgetTextChanges, so a script
 * just made or read counts as unmodified. ReadFile also notes whether the file was in the older
 * form, and DoSave goes by that note until AdoptFileSpec clears it. Saving and closing first take
 * in text still held in a note window, before the text document underneath carries on.
 */
#include "Macintosh/documents/OMSPDocument.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Common/script-pane/finders/OBParDataFinder.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "Macintosh/printing/OMPrintPreviewDialog.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "platform/framework/LSheet.h"
#include "platform/framework/UReanimator.h"

namespace {

constexpr int kScriptFileKind = 5;
constexpr int kLockedScriptFileKind = 7;
constexpr const char* kExportFolderPrompt = "Choose an XML Export folder.";
constexpr const char* kNewFormatExtension = "obx";

} // namespace

OMSPDocument::OMSPDocument(LCommander* superCommander) : OMTxeDocument(superCommander)
{
    SetDocument(std::make_unique<OBSPDocument>(this));
    ObserveText();
    // No sender is named, since reading a file can replace the script object; Notify compares the
    // sender instead.
    OBNotificationCenter::Instance().AddObserver(this, kElementsChanged, nullptr);
    // A null window fails the cast just as one of another class does, so both end in the
    // exception.
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kWindowViewID, this);
    if (!dynamic_cast<OMSPWindow*>(window.get()))
        throw OBException("The script window is missing from the program's installation", -1);
    SetWindow(std::unique_ptr<OMSPWindow>(static_cast<OMSPWindow*>(window.release())));
    GetSPWindow()->ConnectToScript();
    GetSPDocument()->GetScript().SceneListChanged();
    // Laying the text out for the window's panel is no edit either.
    ForgetTextChanges();
}

// The window outlives the script, which must not reach it while it goes.
OMSPDocument::~OMSPDocument()
{
    GetSPDocument()->SetSplitViewHost(nullptr);
}

// The caller must test for null: after a failed open the document has been closed and its pointer
// is not handed out.
OMSPDocument* OMSPDocument::Make(LCommander* superCommander, const OBFileSpec& file, OpenAs openAs)
{
    auto* document = new OMSPDocument(superCommander);
    if (!document->Open(file, true, openAs)) {
        document->DoClose();
        return nullptr;
    }
    document->GetOMWindow()->Activate();
    return document;
}

// Null for a missing document or one of another class; members that use the result unchecked rely
// on the constructor having set it.
OBSPDocument* OMSPDocument::GetSPDocument() const
{
    return dynamic_cast<OBSPDocument*>(GetDocument());
}

OMSPWindow* OMSPDocument::GetSPWindow() const
{
    return dynamic_cast<OMSPWindow*>(GetOMWindow());
}

bool OMSPDocument::HasCurrentTextPanel() const
{
    OMSPWindow* window = GetSPWindow();
    return window != nullptr && window->GetTextView() != nullptr;
}

std::vector<OMElementChoice> OMSPDocument::ListElementChoices() const
{
    OBSPText* text = GetSPDocument() != nullptr ? GetSPDocument()->GetSPText() : nullptr;
    return text != nullptr && HasCurrentTextPanel() ? ElementChoicesOf(*text) : std::vector<OMElementChoice>();
}

// The type is cast unchecked, so it has to be a value of OBParagraphMarkKind. Names and offsets
// are copied out because the finder ends with this call.
std::vector<OMParDataEntry> OMSPDocument::ListParagraphData(std::int32_t type) const
{
    OMSPWindow* window = GetSPWindow();
    OBTextDisplay* display = window != nullptr ? window->GetTextDisplay() : nullptr;
    if (display == nullptr)
        return {};
    OBParDataFinder finder;
    finder.Collect(static_cast<OBParagraphMarkKind>(type), *display);
    std::vector<OMParDataEntry> entries;
    for (const OBParDataObject& entry : finder.Entries())
        entries.push_back({entry.mName, entry.mOffset});
    return entries;
}

void OMSPDocument::Notify(const OBNotification& notification)
{
    // Any script may send it; the sender is only compared, and a script read anew sends from its new object.
    const OBSPDocument* document = GetSPDocument();
    if (notification.GetName() == kElementsChanged && document != nullptr &&
        notification.GetSender() == &document->GetScript())
        GetProxy().UpdateElements();
    else
        OMTxeDocument::Notify(notification);
}

std::vector<OMElementChoice> OMSPDocument::ElementChoicesOf(OBSPText& text)
{
    std::vector<OMElementChoice> choices;
    for (const OBElement& element : text.Elements().GetElements())
        choices.push_back({element.GetName(), text.Data().FindElements().IsOn(element.GetName())});
    return choices;
}

// ---- Files

void OMSPDocument::ReadFile()
{
    const OBFileSpec file(GetFile()->GetPath());
    mInOlderFormat = !OBXMLDocument::IsScriptFile(file);
    if (mInOlderFormat)
        GetSPDocument()->ReadFromFile(OBFile(file));
    else
        GetSPDocument()->ReadFromXML(file);
    ForgetTextChanges();
}

void OMSPDocument::ForgetTextChanges()
{
    // Switching the text's reports off and on again drops those not yet made.
    GetSPDocument()->SetTextNotificationsEnabled(false);
    GetSPDocument()->SetTextNotificationsEnabled(true);
    // Cleared last, once the pending reports are dropped, so that none of them can mark the
    // document changed again.
    SetModified(false);
}

void OMSPDocument::WriteSafely(const OBFileSpec& target)
{
    // A format with an empty extension stands for no match, and the base class then writes the
    // file.
    OBSaveAsFormat format = GetSPDocument()->FindSaveAsFormat(OBStringUtil::GetExtension(target.GetName()));
    if (format.GetExtension().empty())
        OMTxeDocument::WriteSafely(target);
    else
        format.Save(GetSPDocument(), target, 1);
}

// The answer comes from the script in memory, not from the file passed in, so the script has to be
// read first.
bool OMSPDocument::IsTemplateFile(const OBFile& /*file*/)
{
    return GetSPDocument()->IsStationery();
}

int OMSPDocument::GetFileKind() const
{
    return GetSPDocument()->IsLocked() ? kLockedScriptFileKind : kScriptFileKind;
}

void OMSPDocument::DoSave()
{
    // The open note goes in before anything is written, or its latest text would be missing from
    // the file.
    StoreOpenNote();
    OBNotificationCenter::Instance().Post(kDocumentBeingSaved, nullptr);
    if (mInOlderFormat)
        SaveInNewFormat();
    else
        OMTxeDocument::DoSave();
}

void OMSPDocument::SaveInNewFormat()
{
    // A script read from Pilot.abc gets the target Pilot.obx in the same folder. Nothing here
    // clears mInOlderFormat, so until AdoptFileSpec runs the next save comes this way again.
    const OBFileSpec older = GetFileSpec();
    const std::string name = OBStringUtil::RemoveExtension(older.GetName()) + "." + kNewFormatExtension;
    const OBFileSpec target(older.GetDirectory(), name);
    // Another file of that name is never replaced unasked.
    if (target.Exists())
        GetSPDocument()->SaveAs(name);
    else
        SaveAs(target);
}

void OMSPDocument::AdoptFileSpec(const OBFileSpec& spec)
{
    OMTxeDocument::AdoptFileSpec(spec);
    mInOlderFormat = false;
}

bool OMSPDocument::AskSaveAs()
{
    StoreOpenNote();
    OBNotificationCenter::Instance().Post(kDocumentBeingSaved, nullptr);
    // The script's own forms mark it saved themselves; a form that cannot hold the script leaves it unsaved.
    return OMTxeDocument::AskSaveAs();
}

void OMSPDocument::StoreOpenNote()
{
    if (OBSPDocument* script = GetSPDocument(); script && script->GetSPText())
        script->GetSPText()->Data().Data().mScriptNoteMgr.StoreNoteWindow();
}

// ---- Closing

void OMSPDocument::AttemptClose()
{
    // Stored before the base class runs, so that edits still sitting in a note window or the
    // inspector are in the script when it deals with closing.
    StoreOpenNote();
    OMSPDocumentDialogs::Get().StorePendingInspectorEdits(*this);
    OMTxeDocument::AttemptClose();
}

bool OMSPDocument::AttemptQuitSelf(SInt32 saveOption)
{
    StoreOpenNote();
    OMSPDocumentDialogs::Get().StorePendingInspectorEdits(*this);
    return OMTxeDocument::AttemptQuitSelf(saveOption);
}

// ---- Dialogs of the document

void OMSPDocument::ChooseXMLExportFolder(const OMSPDocumentDialogs::ExportWriter& writer)
{
    OMNavFileChooser chooser(kExportFolderPrompt);
    if (chooser.ChooseFolder(OBDirectorySpec()))
        writer(chooser.GetChosenFolder());
}

void OMSPDocument::KeepSheet(std::unique_ptr<LSheet> sheet)
{
    mSheet = std::move(sheet);
}

void OMSPDocument::ShowTitlePage()
{
    // A new dialog gets no Show from here. When MakeTitlePage gives null, nothing is kept and the
    // next request asks again.
    if (!mTitlePage)
        mTitlePage = OMSPDocumentDialogs::Get().MakeTitlePage(*this);
    else
        mTitlePage->Show();
}

void OMSPDocument::ReleaseTitlePage()
{
    mTitlePage.reset();
}

void OMSPDocument::KeepFloatingWindow(std::unique_ptr<LWindow> window)
{
    mFloatingWindow = std::move(window);
}

void OMSPDocument::ReleaseFloatingWindow(const LWindow* window)
{
    // Comparing addresses keeps the late closing of a replaced window from destroying the one that
    // took its place.
    if (window != nullptr && window == mFloatingWindow.get())
        mFloatingWindow.reset();
}

void OMSPDocument::ShowPrintPreview()
{
    // Assigning alone would open the new preview while the old one still existed, so the old one
    // goes first.
    mPrintPreview.reset();
    mPrintPreview = OMPrintPreviewDialog::Open(*this, OMPrintPreviewDialog::Title());
}
