/*
 * Builds a script window from a layout stream, then finds its text pane and ruler by ID.
 */
#include "Macintosh/OMRTWindow.h"

#include "Common/OBTextDisplay.h"
#include "Macintosh/OMRuler.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/Layouts.h"

OMRTWindow::OMRTWindow(LStream& stream) : OMDocumentWindow(CreateWindowFromStream(stream), nullptr)
{
    // The base initialiser has already read the window's own data, so the pane ID is what follows
    // in the stream.
    SetPaneID(stream.ReadPaneID());
}

void OMRTWindow::FinishCreateSelf()
{
    OMDocumentWindow::FinishCreateSelf();
    mTextPane = dynamic_cast<OMTxeTextPP*>(FindPaneByID(kTextPaneID));
    // Without a text pane the ruler is not looked up either, and Ruler() stays null.
    if (!mTextPane)
        return;
    AdoptTextPane(*mTextPane, *this);
    mRuler = dynamic_cast<OMRuler*>(FindPaneByID(kRulerID));
    if (mRuler)
        mRuler->SetClient(mTextPane, true);
}

OBTextDisplay* OMRTWindow::GetTextDisplay()
{
    return dynamic_cast<OBTextDisplay*>(mTextPane);
}

OBTxeText* OMRTWindow::GetText()
{
    return mTextPane ? mTextPane->Text() : nullptr;
}

void OMRTWindow::SetRulerVisible(bool shown)
{
    if (!mRuler)
        return;
    shown ? mRuler->Show() : mRuler->Hide();
}
