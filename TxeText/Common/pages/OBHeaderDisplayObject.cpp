/*
 * Chooses by field kind, at each call, what a field shows: only the page number kind uses the page
 * index, and the date is asked for anew.
 */
#include "TxeText/Common/pages/OBHeaderDisplayObject.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

std::string OBHeaderDisplayObject::GetText(std::int32_t pageIndex)
{
    switch (mKind) {
    case OBEmbeddedHeaderObject::kPageNumberKind:
        return mText.PageLabel(pageIndex);
    case OBEmbeddedHeaderObject::kDateKind:
        return OBStringUtil::CurrentDateString();
    default:
        return {};
    }
}
