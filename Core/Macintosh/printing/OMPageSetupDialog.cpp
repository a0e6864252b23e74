/*
 * Puts a print record's paper and orientation to the user and writes an accepted answer back. The
 * record is not touched until the answer is known to be OK, which is what leaves it unchanged on a
 * cancel.
 */
#include "Core/Macintosh/printing/OMPageSetupDialog.h"

#include "Core/Common/questions/OBUserInteraction.h"

namespace {

OBPageSetup PageSetupOf(const Printing::PrintRecord& record)
{
    const Printing::Paper& paper = record.GetPaper();
    return {paper.name, {paper.width, paper.height}, record.GetOrientation() == Printing::Orientation::Landscape};
}

// The paper keeps the margins the document was given for headers and footers.
void TakePaperSize(Printing::PrintRecord& record, const OBPageSetup& chosen)
{
    Printing::Paper paper = record.GetPaper();
    // An equal size leaves the whole paper alone, its id and name included, even if the chosen
    // name differs.
    if (OBGenericDimension<double>(paper.width, paper.height) == chosen.mPaperSize)
        return;
    // The answer carries no separate id, so the name serves as both.
    paper.id = chosen.mPaperName;
    paper.name = chosen.mPaperName;
    paper.width = chosen.mPaperSize.mWidth;
    paper.height = chosen.mPaperSize.mHeight;
    record.SetPaper(paper);
}

} // namespace

bool OMPageSetupDialog::Run(Printing::PrintRecord& record)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::PageSetup;
    question.mTitle = "Page Setup";
    question.mPageSetup = PageSetupOf(record);
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice != OBAnswer::kOK)
        return false;
    TakePaperSize(record, answer.mPageSetup);
    // Set even when the paper size stayed the same, since the user may have turned the page only.
    record.SetOrientation(answer.mPageSetup.mLandscape ? Printing::Orientation::Landscape
                                                       : Printing::Orientation::Portrait);
    return true;
}
