/*
 * Gives an embedded reference a text of its own. Each constructor makes a fresh empty text without
 * undo manager or listener, and SetText assigns into that same object, so holders of the shared
 * pointer see the new content.
 */
#include "TxeText/Common/OBEmbeddedTextRef.h"

#include "TxeText/Common/OBTxeText.h"

namespace {

std::shared_ptr<OBTxeText> NewEmptyText()
{
    return std::make_shared<OBTxeText>(nullptr, nullptr);
}

} // namespace

OBEmbeddedTextRef::OBEmbeddedTextRef(std::int32_t type, std::int32_t value1, std::int32_t value2)
    : OBEmbeddedRef(type, value1, value2), mText(NewEmptyText())
{
}

OBEmbeddedTextRef::OBEmbeddedTextRef(txeMemory item) : OBEmbeddedRef(item), mText(NewEmptyText()) {}

OBEmbeddedTextRef::OBEmbeddedTextRef(const txeEmbedObject& record) : OBEmbeddedRef(record), mText(NewEmptyText())
{
}

void OBEmbeddedTextRef::SetText(const OBTxeText& text)
{
    mText->Assign(text);
}
