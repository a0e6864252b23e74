/*
 * Ties a rich-text document to its window, from creation through commands to reading and writing.
 * The constructor sets up the document first and the window second, then joins the window's text
 * view to the document's text; Make adds placement, opening and activation. The sheets and the
 * preview are held by the object, one of each at a time. Files are read or written either as XML,
 * through parts borrowed from the document, or by the base class.
 */
#include "Macintosh/documents/OMRTDocument.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/sheets-dialogs/OMDocumentHeaderSheet.h"
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"
#include "Macintosh/printing/OMPrintPreviewDialog.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/documents/OMTextView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/UReanimator.h"

OMRTDocument::OMRTDocument(LCommander* superCommander) : OMTxeDocument(superCommander)
{
    // The document must be in place before the window is created: OMRTWindow::FinishCreateSelf
    // looks for it through its super commander and wires no text pane when it finds none.
    SetDocument(std::make_unique<OBRTDocument>(this));
    ObserveText();
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kWindowViewID, this);
    auto* singlePanel = dynamic_cast<OMSinglePanelWindow*>(window.get());
    // Checked while the smart pointer still holds the window, so the static_cast below is known to
    // be valid when ownership moves to SetWindow.
    if (!singlePanel || !singlePanel->GetTextView())
        throw OBException("The text document window is missing from the program's installation", -1);
    SetWindow(std::unique_ptr<OMSinglePanelWindow>(static_cast<OMSinglePanelWindow*>(window.release())));
    // The view is given its text before it is connected.
    GetRTWindow()->GetTextView()->SetText(GetRTDocument()->Text());
    GetRTWindow()->ConnectTextView();
}

OMRTDocument::~OMRTDocument() = default;

OMRTDocument* OMRTDocument::Make(LCommander* superCommander, const OBFileSpec& file)
{
    auto* document = new OMRTDocument(superCommander);
    document->GetRTWindow()->PlaceAfterFrontDocumentWindow();
    if (!document->Open(file, true)) {
        // Closing takes the window down too, so the pointer is not used afterwards and the caller
        // gets null.
        document->DoClose();
        return nullptr;
    }
    // Reached only after a successful open, so the window takes its state from the loaded document
    // and comes forward last.
    document->ApplyToWindow();
    document->GetRTWindow()->Activate();
    return document;
}

OBRTDocument* OMRTDocument::GetRTDocument() const
{
    return dynamic_cast<OBRTDocument*>(GetDocument());
}

OMSinglePanelWindow* OMRTDocument::GetRTWindow() const
{
    return dynamic_cast<OMSinglePanelWindow*>(GetOMWindow());
}

bool OMRTDocument::HasCurrentTextPanel() const
{
    OMSinglePanelWindow* window = GetRTWindow();
    return window != nullptr && window->GetTextView() != nullptr;
}

bool OMRTDocument::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdPrintPreview) {
        // The reset destroys the old preview before the new one opens. Assignment alone would
        // build the new one while the old still existed; the two sheets below are replaced in the
        // same way.
        mPrintPreview.reset();
        mPrintPreview = OMPrintPreviewDialog::Open(*this, OMPrintPreviewDialog::Title());
        return true;
    }
    if (command == kCmdHeaderFooter) {
        mHeaderSheet.reset();
        mHeaderSheet = std::make_unique<OMDocumentHeaderSheet>(*GetRTWindow(), GetRTDocument(), GetRTDocument()->Text());
        return true;
    }
    if (command != kCmdPageLayout)
        return OMTxeDocument::ObeyCommand(command, parameter);
    mPageLayoutSheet.reset();
    mPageLayoutSheet = std::make_unique<OMPageLayoutSheet>(GetRTDocument()->Text(), *GetRTDocument(), *GetRTWindow());
    return true;
}

void OMRTDocument::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (command == kCmdPageLayout || command == kCmdPrintPreview || command == kCmdHeaderFooter)
        enabled = true;
    else
        OMTxeDocument::FindCommandStatus(command, enabled, usesMark, mark, name);
}

OBXMLDocumentParts OMRTDocument::XMLParts() const
{
    OBRTDocument* document = GetRTDocument();
    // The parts are pointers into this document, not copies, so they must not be used after it is
    // gone.
    return {document, &document->Text(), &document->GetUserData()};
}

void OMRTDocument::ReadFile()
{
    const OBFileSpec file(GetFile()->GetPath());
    // Reading asks OBXMLDocument about the file itself, whereas WriteSafely goes by the target's
    // extension.
    if (OBXMLDocument::IsTextFile(file))
        OBXMLDocumentFactory::Instance().ReadFile(file, XMLParts());
    else
        OMTxeDocument::ReadFile();
}

void OMRTDocument::WriteSafely(const OBFileSpec& target)
{
    // Case is ignored, so both "obx" and "OBX" select XML. Any other extension is written by the
    // base class, even if the document was read from XML.
    if (OBStringUtil::EqualNoCase(OBStringUtil::GetExtension(target.GetName()), kXMLExtension))
        OBXMLDocumentFactory::Instance().CreateFor(XMLParts())->Save(target);
    else
        OMTxeDocument::WriteSafely(target);
}
