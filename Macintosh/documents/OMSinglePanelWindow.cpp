#include "Macintosh/documents/OMSinglePanelWindow.h"

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Macintosh/documents/OMRTView.h"
#include "Macintosh/documents/OMRTWindow.h"
#include "Macintosh/documents/OMTitlePageDlg.h"
#include "TxeText/Common/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/Layouts.h"
#include "platform/UReanimator.h"

OMSinglePanelWindow::OMSinglePanelWindow(LStream& stream) : OMDocumentWindow(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
}

void OMSinglePanelWindow::RegisterClasses()
{
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMSinglePanelWindow>);
    URegistrar::RegisterClass(OMRTView::class_ID, &CreateFromStream<OMRTView>);
    URegistrar::RegisterClass(OMRTWindow::class_ID, &CreateFromStream<OMRTWindow>);
    OMTitlePageDlg::RegisterClasses();
}

void OMSinglePanelWindow::FinishCreateSelf()
{
    OMDocumentWindow::FinishCreateSelf();
    mTextView = dynamic_cast<OMRTView*>(UReanimator::CreateView(kTextViewID, *this));
    if (!mTextView)
        return;
    const Drawing::Rect frame = mTextView->GetFrame();
    mTextView->MoveBy(-frame.left, -frame.top, false);
    mTextView->ResizeFrameBy(GetFrame().Width() - frame.Width(), GetFrame().Height() - frame.Height(), false);
    mTextView->SetSuperCommander(this);
    if (OMTxeTextPP* pane = GetTextPane())
        AdoptTextPane(*pane, *mTextView);
}

OMTxeTextPP* OMSinglePanelWindow::GetTextPane()
{
    return mTextView ? mTextView->GetTextPane() : nullptr;
}

OBTextDisplay* OMSinglePanelWindow::GetTextDisplay()
{
    return dynamic_cast<OBTextDisplay*>(GetTextPane());
}

OMTextView* OMSinglePanelWindow::GetTextView()
{
    return mTextView;
}

OBTxeText* OMSinglePanelWindow::GetText()
{
    return mTextView ? mTextView->GetText() : nullptr;
}

OMRuler* OMSinglePanelWindow::GetRuler()
{
    return mTextView ? mTextView->GetRuler() : nullptr;
}

void OMSinglePanelWindow::SetRulerVisible(bool shown)
{
    if (mTextView)
        mTextView->SetRulerVisible(shown);
}

void OMSinglePanelWindow::ConnectTextView()
{
    if (!mTextView)
        return;
    mTextView->AttachRuler();
    OMTxeTextPP* pane = GetTextPane();
    if (!pane)
        return;
    pane->ImageChanged();
    mTextView->UpdateControls();
}
