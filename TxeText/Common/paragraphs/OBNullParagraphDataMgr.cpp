/*
 * Builds the one shared manager on the first call to Shared.
 */
#include "TxeText/Common/paragraphs/OBNullParagraphDataMgr.h"

OBNullParagraphDataMgr& OBNullParagraphDataMgr::Shared()
{
    static OBNullParagraphDataMgr shared;
    return shared;
}
