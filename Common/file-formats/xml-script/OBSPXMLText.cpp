/*
 * Picks the reader or writer for each piece of a script's content. While a content element is
 * read, a batch stands ready for its paragraphs and is flushed into the text at the end; any other
 * element is announced to the batch before its reader is made. On writing, the paragraph writers
 * share one paragraph index and one set of element formats, both made from the same text.
 */
#include "Common/file-formats/xml-script/OBSPXMLText.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"
#include "Common/file-formats/xml-script/OBXMLSPParagraphBatch.h"
#include "Common/file-formats/xml-script/OBXMLEmbeddedObjects.h"
#include "Common/file-formats/xml-script/OBXMLScenePropertiesNode.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"

OBSPXMLText::OBSPXMLText(OBXML& xml, OBSPText& text, OBSPXMLText* outer)
    : OBXMLText(xml, text), mText(text), mOuter(outer), mElementFormats(text), mParagraphs(text)
{
}

OBSPXMLText::~OBSPXMLText() = default;

void OBSPXMLText::ReadContent()
{
    // Made before the base walks the content, because CreateNodeReader consults it for the nodes
    // it meets.
    mParagraphBatch = std::make_unique<OBXMLSPParagraphBatch>(mText);
    try {
        OBXMLText::ReadContent();
        mParagraphBatch->Flush();
    } catch (...) {
        // A failed read drops the batch without the flush, and the pointer is null again for the
        // next read.
        mParagraphBatch.reset();
        throw;
    }
    mParagraphBatch.reset();
}

std::unique_ptr<OBXMLNodeReader> OBSPXMLText::CreateNodeReader()
{
    // The blanks between paragraphs are as many as the paragraphs: no reader is made for them, nor any name read.
    const int type = GetXML().GetNodeType();
    if (type == OBXMLNodeType::kText)
        return nullptr;
    if (GetXML().IsNodeNamed("Paragraph"))
        return std::make_unique<OBXMLSPParagraphNodeReader>(*this, GetXML());
    const std::string name = GetXML().GetNodeName();
    // Told before the other element's reader exists, so that waiting paragraphs keep their place
    // ahead of what that reader adds. Outside ReadContent there is no batch to tell.
    if (mParagraphBatch != nullptr && type == OBXMLNodeType::kElement)
        mParagraphBatch->WillReadElement();
    if (name == "SceneProperties")
        return std::make_unique<OBXMLScenePropertiesNodeReader>(*this, GetXML(), mText);
    // Script paragraphs have no tab stops of their own.
    if (name == "Tabstops")
        return std::make_unique<OBNullXMLNodeReader>(*this, GetXML());
    if (std::unique_ptr<OBXMLNodeReader> reader = OBXMLEmbeddedObjects::MakeReader(name, *this, GetXML(), *this, mText))
        return reader;
    return OBXMLText::CreateNodeReader();
}

std::unique_ptr<OBXMLNodeWriter> OBSPXMLText::CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range)
{
    // The writers are asked for the paragraphs the index gives.
    const OBTxeParagraphRuns::Paragraph* paragraph = mParagraphs.Starting(range.mStart);
    OB_ASSERT(paragraph != nullptr, "Common/OBSPXMLText");
    return std::make_unique<OBXMLSPParagraphNodeWriter>(xml, mText, *paragraph, mElementFormats, mParagraphs);
}

OBGenericRange<int> OBSPXMLText::ParagraphWithoutMarkAt(std::int32_t offset)
{
    // The index answers directly when a paragraph starts at the offset; an offset inside a
    // paragraph takes that paragraph's range and works out the mark from the text.
    if (const OBTxeParagraphRuns::Paragraph* paragraph = mParagraphs.Starting(offset))
        return paragraph->withoutMark;
    return OBParagraphRangeSpec::WithoutMark(mText, mParagraphs.At(offset).range);
}

OBFontDesc OBSPXMLText::FontAtTextEnd()
{
    // Null means no paragraph element is set, and the base then decides the font.
    if (mParagraphElement == nullptr)
        return OBXMLText::FontAtTextEnd();
    return OBFontDescFromSpec(mParagraphElement->GetFontSpec());
}
