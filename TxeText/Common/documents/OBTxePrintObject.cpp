/*
 * Prints the pages a typed range selects, with the page navigator keeping the place from one
 * PrintPage call to the next.
 */
#include "TxeText/Common/documents/OBTxePrintObject.h"

#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

OBTxePrintObject::OBTxePrintObject(const OBPrintContext& job, OBTxeDocument& document, const std::string& rangeText)
    : OBPrintObject(job, "Ombrel", 0), mDocument(document),
      mPages(document.GetPageCount(), false, rangeText,
             [&document](const std::string& label) { return document.GetText()->PageIndexFromLabel(label); })
{
}

bool OBTxePrintObject::Run()
{
    mPages.ReportError();
    // A range that leaves no page counts as success.
    return !mPages.HasCurrent() || PrintDocument();
}

bool OBTxePrintObject::PrintPage(int)
{
    // The argument is ignored: for "3-5, 7" successive calls print the navigator's 3, 4, 5 and 7.
    const bool printed = mDocument.PrintPage(GetContext(), mPages.Current());
    mPages.Next();
    return !printed || !mPages.HasCurrent();
}

std::string OBTxePrintObject::GetTitle()
{
    return mDocument.GetName();
}

int OBTxePrintObject::GetPageCount()
{
    return mPages.SelectedCount();
}
