/*
 * Turns clicks in the results text into choices for the dialog. The base class handles each click
 * first, and ClickSelf then reads the selection it left to decide what to pass to the choice
 * handler.
 */
#include "Macintosh/sheets-dialogs/OMThesaurusTxeTextPP.h"

#include "Common/dialogs/OBThesaurusResults.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"

OMThesaurusTxeTextPP::OMThesaurusTxeTextPP(LStream& stream) : OMTxeTextPP(stream) {}

void OMThesaurusTxeTextPP::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    OMTxeTextPP::ClickSelf(event, localPoint);
    OBTxeText* text = Text();
    if (text == nullptr || !mChoiceHandler)
        return;
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    // A single click that leaves text selected matches neither branch, so dragging over the
    // results chooses nothing.
    if (GetClickCount() >= 2 && !selection.IsEmpty()) {
        mChoiceHandler(text->GetText(gSelectionRangeSpec, false, true), Choice::LookUp);
    } else if (GetClickCount() == 1 && selection.IsEmpty()) {
        const OBGenericRange<int> term =
            OBThesaurusResults::TermAt(text->GetText(gDocumentRangeSpec, false, true), selection.mStart);
        if (term.IsEmpty())
            return;
        // Selecting the term also lets the dialog's Replace read it from the results.
        text->SetSelection(OBRangeSpec(term), 1);
        mChoiceHandler(text->GetText(OBRangeSpec(term), false, true), Choice::TakeTerm);
    }
}
