#include "TxeText/Common/clipboard/OBTxeScrapText.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBTxeScrapText::Read(OBIStream& stream)
{
    const std::uint32_t kind = Kind();
    SetText(std::make_unique<OBTxeText>(nullptr, nullptr));
    OBTxeScrapBase::Read(stream);
    // Clipboard data comes from anywhere: a block of another kind would be read as fields it does not hold. A
    // screenplay's scrap begins with a text scrap's fields, so a plain text takes its text and leaves the rest.
    if (Kind() != kind && !(kind == kTextKind && Kind() == kScreenplayKind))
        OBThrowCorruptedFile();
    stream.ReadObject(*Text());
    OBSmartCopyPasteState state;
    stream.ReadObject(state);
    SetSmartPasteState(state);
}

void OBTxeScrapText::Write(OBOStream& stream) const
{
    if (Text() == nullptr)
        throw OBAssert(__LINE__, "TxeText/Common/OBTxeScrapText");
    OBTxeScrapBase::Write(stream);
    stream.WriteObject(*Text());
    stream.WriteObject(SmartPasteState());
}

std::int32_t OBTxeScrapText::PrepareTarget(OBTxeText& target, std::int32_t offset)
{
    const OBGenericRange<int> paragraph =
        target.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
    if (!SmartPasteOption7())
        target.InsertText("\r", OBRangeSpec(offset), false, false);
    if (offset == paragraph.mEnd)
        return offset == paragraph.mStart ? offset : offset + 1;
    if (offset == paragraph.mStart)
        return offset;
    target.InsertText("\r", OBRangeSpec(offset), false, false);
    return offset + 1;
}
