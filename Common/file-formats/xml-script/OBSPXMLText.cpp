#include "Common/file-formats/xml-script/OBSPXMLText.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"
#include "Common/file-formats/xml-script/OBXMLSPParagraphBatch.h"

#include "Common/file-formats/xml-script/OBXMLDualDialogueNode.h"
#include "Common/file-formats/xml-script/OBXMLOmittedSceneNode.h"
#include "Common/file-formats/xml-script/OBXMLScenePropertiesNode.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"


namespace {

template <class Reader> std::unique_ptr<OBXMLNodeReader> MakeReader(OBSPXMLText& owner, OBXML& xml)
{
    return std::make_unique<Reader>(owner, xml);
}

} // namespace

OBSPXMLText::OBSPXMLText(OBXML& xml, OBSPText& text, OBSPXMLText* outer)
    : OBXMLText(xml, text), mText(text), mOuter(outer), mDepth(outer == nullptr ? 0 : outer->mDepth + 1),
      mElementFormats(text), mParagraphs(text)
{
}

OBSPXMLText::~OBSPXMLText() = default;

void OBSPXMLText::ReadContent()
{
    mParagraphBatch = std::make_unique<OBXMLSPParagraphBatch>(mText);
    try {
        OBXMLText::ReadContent();
        mParagraphBatch->Flush();
    } catch (...) {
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
    if (mParagraphBatch != nullptr && type == OBXMLNodeType::kElement)
        mParagraphBatch->WillReadElement();
    if (name == "SceneProperties")
        return std::make_unique<OBXMLScenePropertiesNodeReader>(*this, GetXML(), mText);
    // Script paragraphs have no tab stops of their own.
    if (name == "Tabstops")
        return std::make_unique<OBNullXMLNodeReader>(*this, GetXML());
    const auto found = EmbeddedReaders().find(name);
    if (found == EmbeddedReaders().end())
        return OBXMLText::CreateNodeReader();
    if (MayHold(name))
        return found->second(*this, GetXML());
    CountDroppedObject();
    return std::make_unique<OBSkippedXMLNodeReader>(*this, GetXML());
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
    if (const OBTxeParagraphRuns::Paragraph* paragraph = mParagraphs.Starting(offset))
        return paragraph->withoutMark;
    return OBParagraphRangeSpec::WithoutMark(mText, mParagraphs.At(offset).range);
}

OBFontDesc OBSPXMLText::FontAtTextEnd()
{
    if (mParagraphElement == nullptr)
        return OBXMLText::FontAtTextEnd();
    return OBFontDescFromSpec(mParagraphElement->GetFontSpec());
}

const std::map<std::string, OBSPXMLText::EmbeddedReaderMaker, std::less<>>& OBSPXMLText::EmbeddedReaders()
{
    static const std::map<std::string, EmbeddedReaderMaker, std::less<>> readers{
        {"ScriptNote", MakeReader<OBXMLScriptNoteReader>},
        {"OmittedScene", MakeReader<OBXMLOmittedSceneReader>},
        {"DualDialogue", MakeReader<OBXMLDualDialogueReader>},
    };
    return readers;
}

bool OBSPXMLText::MayHold(const std::string& name) const
{
    return mDepth == 0 || (mDepth == 1 && name != "OmittedScene");
}

void OBSPXMLText::CountDroppedObject()
{
    if (mOuter != nullptr)
        mOuter->CountDroppedObject();
    else
        ++mDroppedObjects;
}
