#include "Common/file-formats/xml-script/OBXMLSPEmbeddedRefNode.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/file-formats/xml-script/OBTemporaryScript.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLParagraphUserData.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/OBTxeText.h"

namespace {

// Calls the function with the cursor on each child element of the name, in document order.
template <class Function> bool ForEachChild(OBXML& xml, std::string_view name, Function function)
{
    const OBXMLNode element = xml.GetCurrentNode();
    bool any = false;
    if (xml.MoveToFirstChild()) {
        do {
            if (xml.GetNodeName() != name)
                continue;
            const OBXMLNode child = xml.GetCurrentNode();
            any = true;
            function();
            xml.SetCurrentNode(child);
        } while (xml.MoveToNextSibling());
    }
    xml.SetCurrentNode(element);
    return any;
}

} // namespace

std::size_t OBXMLSPEmbeddedRefNodeWriter::WriteText(OBTxeText& text, std::span<const OBXMLUserDataList> userData)
{
    const OBTemporaryScript scratch(mOwner);
    OBSPText& scratchText = scratch.Text();
    if (text.TextLength() == 0) {
        if (const OBElement* heading = scratchText.Elements().FindByType(OBElement::kSceneHeading))
            scratchText.ApplyStyleSheetToParagraph(heading->GetParagraphSpec().GetStyleSheetID(), OBTextPosition(0));
    } else {
        scratchText.InsertDocument(text, gSelectionRangeSpec);
    }
    const std::size_t count = OBXMLParagraphUserData::GiveToParagraphs(scratchText, userData);
    OBSPXMLText(GetXML(), scratchText).WriteParagraphs();
    return count;
}

OBXMLSPEmbeddedRefNodeReader::OBXMLSPEmbeddedRefNodeReader(OBSPXMLText& owner, OBXML& xml)
    : OBXMLNodeReader(owner, xml), mOwner(owner), mTarget(owner.GetSPText())
{
}

void OBXMLSPEmbeddedRefNodeReader::Read()
{
    CountProgress();
    std::unique_ptr<OBEmbeddedRef> object;
    {
        const OBTemporaryScript scratch(mTarget);
        OBSPXMLText inner(GetXML(), scratch.Text(), &mOwner);
        if (!ForEachChild(GetXML(), "Paragraph", [&] { OBXMLSPParagraphNodeReader(inner, GetXML()).Read(); }))
            return;
        object = BuildObject(scratch.Text());
    }
    if (object)
        mTarget.InsertEmbeddedRef(*object, mTarget.TextLength());
}
