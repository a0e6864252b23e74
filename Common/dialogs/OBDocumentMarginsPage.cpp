/*
 * Stores the four entered margins in the text's page data, has the text laid out again through the
 * document range, and then sets its page size from the paper.
 */
#include "Common/dialogs/OBDocumentMarginsPage.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

void OBDocumentMarginsPage::Apply()
{
    OBMultiPageData& data = mText->PageData();
    data.mTopMargin = GetTopMargin();
    data.mBottomMargin = GetBottomMargin();
    data.mHeaderMargin = GetHeaderMargin();
    data.mFooterMargin = GetFooterMargin();
    mText->LayOutAgain();
    mText->LayOutThrough(gDocumentRangeSpec);
    mText->SetPageSizeFromPrintSpec(mPaper);
}
