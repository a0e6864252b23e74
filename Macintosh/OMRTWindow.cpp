#include "Macintosh/OMRTWindow.h"

#include "Core/Macintosh/OMDocument.h"
#include "Macintosh/OMCMAttachment.h"
#include "Macintosh/OMRuler.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/Layouts.h"

OMRTWindow::OMRTWindow(LStream& stream) : OMWindow(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
}

void OMRTWindow::FinishCreateSelf()
{
    OMWindow::FinishCreateSelf();
    mTextPane = dynamic_cast<OMTxeTextPP*>(FindPaneByID(kTextPaneID));
    if (!mTextPane)
        return;
    mTextPane->SetSuperCommander(this);
    mTextPane->SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(*mTextPane));
    mTextPane->AddAttachment(std::make_unique<OMCMAttachment>());
    mRuler = dynamic_cast<OMRuler*>(FindPaneByID(kRulerID));
    if (mRuler)
        mRuler->SetClient(mTextPane, true);
}

void OMRTWindow::AttemptClose()
{
    if (auto* document = dynamic_cast<OMDocument*>(GetSuperCommander()))
        document->AttemptClose();
    else
        OMWindow::AttemptClose();
}

void OMRTWindow::Activate()
{
    if (mTextPane)
        SwitchTarget(mTextPane);
    else
        OMWindow::Activate();
}
