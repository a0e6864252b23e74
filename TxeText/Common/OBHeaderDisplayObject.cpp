/*
 * Produces the text of a header field: a page number goes through the owning text's numbering, a
 * date is taken at the moment of the call, and other kinds give an empty string.
 */
#include "TxeText/Common/OBHeaderDisplayObject.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/OBMultiPageText.h"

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
