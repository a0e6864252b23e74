/*
 * Passes the framework's document calls on to the platform-neutral OBTxeDocument, which does the
 * reading, writing, printing and page setup. TxeDocument finds it by a cast at each use; apart
 * from SettleChanges, the methods that use it need it bound beforehand. After ObserveText, notices
 * from the text reach Notify, which has command status refreshed, until the destructor ends the
 * observing.
 */
#include "TxeText/Macintosh/OMTxeDocument.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeTextAppearance.h"

namespace {

// The spelling is part of the name used to register the observer, so changing it here alone
// changes which notices arrive.
inline const std::string kUndoRedoChanged = "Undo Redo Chnaged";

} // namespace

OMTxeDocument::OMTxeDocument(LCommander* superCommander) : OMDocument(superCommander) {}

OMTxeDocument::~OMTxeDocument()
{
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBTxeDocument* OMTxeDocument::TxeDocument() const
{
    return dynamic_cast<OBTxeDocument*>(GetDocument());
}

void OMTxeDocument::SettleChanges()
{
    // Either step may give null, and then there is nothing to report.
    if (OBTxeDocument* document = TxeDocument())
        if (OBMultiPageText* text = document->GetText())
            text->FlushChangeNotices();
}

bool OMTxeDocument::ObeyCommand(CommandT command, void* parameter)
{
    switch (command) {
    case kCmdPrint:
        TxeDocument()->Print();
        return true;
    case kCmdSaveAsPDF:
        TxeDocument()->SaveAsPDF();
        return true;
    default:
        return OMDocument::ObeyCommand(command, parameter);
    }
}

void OMTxeDocument::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                      std::string& name)
{
    // Both commands are unavailable while a navigation sheet is pending.
    if (command == kCmdPrint || command == kCmdSaveAsPDF)
        enabled = !IsNavSheetPending();
    else
        OMDocument::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool OMTxeDocument::IsBinaryDocument(const OBFile& file)
{
    OBFileStream fileStream(file, OBFileStreamMode::kRead);
    fileStream.RequireOpen();
    OBIDataStream stream(fileStream);
    return stream.IsDataStream();
}

void OMTxeDocument::ReadFile()
{
    const OBFile file{OBFileSpec(GetFile()->GetPath())};
    // The header is checked before the document is touched, so a file of another kind leaves its
    // content alone.
    if (!IsBinaryDocument(file))
        throw OBNotAOmbrelFileException();
    TxeDocument()->ReadFromFile(file);
}

void OMTxeDocument::WriteContent(OBFile& file)
{
    TxeDocument()->WriteToFile(file);
}

void OMTxeDocument::ApplyToWindow()
{
    OBTxeTextAppearance appearance(*TxeDocument()->GetText());
    OBAppPrefs::Instance().ApplyToWindow(appearance, TxeDocument()->UsesDisplayDefaults());
}

void OMTxeDocument::PageSetupChanged()
{
    TxeDocument()->UpdatePageSetup();
    TxeDocument()->GetText()->InvalidateAll();
}

void OMTxeDocument::Notify(const OBNotification& /*notification*/)
{
    LCommander::SetUpdateCommandStatus(true);
}

void OMTxeDocument::ObserveText()
{
    // Passed as the sender, so the registration is tied to this document's own text.
    const OBTextInterface* sender = TxeDocument()->GetText();
    for (const std::string& name : {kUndoRedoChanged, kSelectionChanged})
        OBNotificationCenter::Instance().AddObserver(this, name, sender);
}
