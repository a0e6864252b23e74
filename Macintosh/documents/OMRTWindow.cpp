#include "Macintosh/documents/OMRTWindow.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMRTWindowCommandFactory.h"
#include "Macintosh/toolbars/OMWindowToolbarFactories.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

OMRTWindow::OMRTWindow(LStream& stream) : OMSinglePanelWindow(stream) {}

OMRTWindow::~OMRTWindow() = default;

OMRTDocument* OMRTWindow::GetRTDocument() const
{
    return dynamic_cast<OMRTDocument*>(GetSuperCommander());
}

void OMRTWindow::FinishCreateSelf()
{
    OMSinglePanelWindow::FinishCreateSelf();
    // Made for no document, the window stays a plain single-panel window.
    OMRTDocument* document = GetRTDocument();
    if (!document || !document->GetRTDocument())
        return;
    // The document then shows its text in the view and brings the ruler and format controls up to date.
    WireTextPane(*document);
    InstallToolbar(std::make_unique<OMTextToolbarFactory>(), OMTextToolbarFactory::kToolbarIdentifier);
    FollowSelectionAfterPauses();
}

void OMRTWindow::WireTextPane(OMRTDocument& document)
{
    OMTxeTextPP* pane = GetTextPane();
    OBRTDocument* rich = document.GetRTDocument();
    if (!pane)
        return;
    OBRTText* text = &rich->Text();
    auto manager = std::make_shared<OBTxeTextSpellMgr>(text, boost::shared_ptr<OBIgnoreUncapPolicy>(new OBIgnoreUncapPolicy));
    rich->SetSpellManager(manager);
    // The checker shares the document's manager, which is held by a standard pointer.
    const boost::shared_ptr<OBSpellCheck> shared(manager.get(), [manager](OBSpellCheck*) {});
    pane->SetTarget(std::make_shared<OBAutoSpellChecker>(text, shared));
    pane->SetCommandFactory(std::make_unique<OMRTWindowCommandFactory>());
}

void OMRTWindow::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (command == kCmdHeaderFooter || command == kCmdPageLayout) {
        const OBDocument* document = GetDocument();
        enabled = document && !document->IsLocked();
        usesMark = false;
        return;
    }
    OMSinglePanelWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
}
