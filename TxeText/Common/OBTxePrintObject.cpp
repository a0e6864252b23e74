/*
 * Passes page printing, title and page count on to the document.
 */
#include "TxeText/Common/OBTxePrintObject.h"

#include "TxeText/Common/OBTxeDocument.h"

OBTxePrintObject::OBTxePrintObject(const OBPrintContext& job, OBTxeDocument& document)
    : OBPrintObject(job, "Ombrel", 0), mDocument(document)
{
}

bool OBTxePrintObject::PrintPage(int page)
{
    // True ends the run: the document returned false, or the page was the last, as page 2 of 3 is
    // (2 + 1 >= 3).
    return !mDocument.PrintPage(GetContext(), page) || page + 1 >= mDocument.GetPageCount();
}

std::string OBTxePrintObject::GetTitle()
{
    return mDocument.GetName();
}

int OBTxePrintObject::GetPageCount()
{
    return mDocument.GetPageCount();
}
