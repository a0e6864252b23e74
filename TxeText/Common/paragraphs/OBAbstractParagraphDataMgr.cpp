/*
 * Finds the paragraph around an offset by asking the engine. SetText must have run first, because
 * the engine document is reached through that text.
 */
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"

#include "Core/Common/base/OBException.h"
#include "TxeText/Common/text/OBTxeWrapper.h"
#include "text-engine/txeHooks.h"

OBGenericRange<std::int32_t> OBAbstractParagraphDataMgr::ParagraphAt(std::int32_t offset) const
{
    OB_ASSERT(mText, "TxeText/Common/OBAbstractParagraphDataMgr");
    OBGenericRange<std::int32_t> bounds;
    txeGetParagraphBounds(offset, &bounds.mStart, &bounds.mEnd, mText->EngineDocument());
    return bounds;
}
