/*
 * Streams only a scrap's kind; the text and the smart-paste state are left to the Read and Write
 * of the derived scrap, which call these first.
 */
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

OBTxeScrapBase::OBTxeScrapBase() : OBStreamObject(-1) {}

OBTxeScrapBase::~OBTxeScrapBase() = default;

void OBTxeScrapBase::SetText(std::unique_ptr<OBTxeText> text)
{
    mText = std::move(text);
}

void OBTxeScrapBase::Read(OBIStream& stream)
{
    stream.ReadULong(mKind);
}

void OBTxeScrapBase::Write(OBOStream& stream) const
{
    stream.WriteULong(mKind);
}
