/*
 * Prints each page of the document's title page in order, with the page count and page starts
 * taken from its text.
 */
#include "Common/script-document/printing/OBPrintTitlePage.h"

#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/printing/OBTxePrinter.h"
#include "TxeText/Common/pages/StPageLayout.h"

OBPrintTitlePage::OBPrintTitlePage(const OBPrintContext& job, OBSPDocument& document, std::string name)
    : OBPrintObject(job, std::move(name), 0), mDocument(document)
{
}

bool OBPrintTitlePage::Run()
{
    // Holds the page layout until PrintDocument returns, as both methods below read pages from it.
    const StPageLayout layout(mDocument.GetTitlePage());
    return PrintDocument();
}

int OBPrintTitlePage::GetPageCount()
{
    return mDocument.GetTitlePage().PageCount(true);
}

bool OBPrintTitlePage::PrintPage(int page)
{
    OBRTText& text = mDocument.GetTitlePage();
    OBTxePrinter(GetContext(), mDocument.GetSheetArea()).PrintFrom(text, text.RangeOf(OBPageRangeSpec(page)).mStart);
    // Pages count from 0, so with 2 pages the job ends after page 1.
    return page + 1 >= GetPageCount();
}
