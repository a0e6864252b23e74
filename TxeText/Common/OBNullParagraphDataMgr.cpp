/*
 * Keeps the one do-nothing manager in a function-local static, whose construction is thread-safe.
 */
#include "TxeText/Common/OBNullParagraphDataMgr.h"

OBNullParagraphDataMgr& OBNullParagraphDataMgr::Shared()
{
    static OBNullParagraphDataMgr shared;
    return shared;
}
