#include "Common/file-formats/xml-script/OBXMLSPEmbeddedRefNode.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/file-formats/xml-script/OBTemporaryScript.h"
#include "Common/file-formats/xml-script/OBXMLObjectRevision.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"
#include "Common/script-text/OBHeldParagraphData.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <utility>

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

// Inserting a text maps each of its sheets to the scratch script's first sheet of equal formats, or numbers it anew
// there, so the ids by which elements are found do not survive it, though each paragraph keeps its own layout: every
// paragraph takes back the sheet, and with it the element, it had in the source.
void KeepParagraphSheets(OBTxeText& source, OBTxeText& copy)
{
    for (std::int32_t start = 0; start < copy.TextLength();) {
        const OBGenericRange<int> paragraph = copy.ParagraphRangeAt(start);
        copy.SetStyleSheetID(source.GetStyleSheetID(OBRangeSpec(start, start + 1)),
                             OBRangeSpec(paragraph.mStart, paragraph.mEnd));
        if (paragraph.mEnd <= start)
            break;
        start = paragraph.mEnd;
    }
}

} // namespace

std::size_t OBXMLSPEmbeddedRefNodeWriter::WriteText(OBTxeText& text, std::span<const OBXMLUserDataList> userData)
{
    const OBTemporaryScript scratch(mScript);
    OBSPText& scratchText = scratch.Text();
    if (text.TextLength() == 0) {
        if (const OBElement* heading = scratchText.Elements().FindByType(OBElement::kSceneHeading))
            scratchText.ApplyStyleSheetToParagraph(heading->GetParagraphSpec().GetStyleSheetID(), OBTextPosition(0));
    } else {
        scratchText.InsertDocument(text, gSelectionRangeSpec);
        KeepParagraphSheets(text, scratchText);
    }
    const std::size_t count =
        OBParagraphUserData::GiveToParagraphs(scratchText, 0, scratchText.TextLength(), userData);
    OBSPXMLText(GetXML(), scratchText).WriteParagraphs();
    return count;
}

std::vector<OBXMLUserDataList> OBXMLSPEmbeddedRefNodeWriter::HeldUserData() const
{
    auto* holder = dynamic_cast<OBSPText*>(&mHolder);
    return holder == nullptr ? std::vector<OBXMLUserDataList>() : OBHeldParagraphData::Of(*holder, mOffset);
}

OBXMLSPEmbeddedRefNodeReader::OBXMLSPEmbeddedRefNodeReader(OBXMLText& owner, OBXML& xml, OBSPXMLText& script,
                                                           OBTxeText& target)
    : OBXMLNodeReader(owner, xml), mScript(script), mTarget(target)
{
}

OBSPText& OBXMLSPEmbeddedRefNodeReader::GetScriptText() const
{
    return mScript.GetSPText();
}

void OBXMLSPEmbeddedRefNodeReader::Read()
{
    CountProgress();
    std::unique_ptr<OBEmbeddedRef> object;
    std::vector<OBXMLUserDataList> kept;
    {
        const OBTemporaryScript scratch(GetScriptText());
        OBSPXMLText inner(GetXML(), scratch.Text(), &mScript);
        if (!ForEachChild(GetXML(), "Paragraph", [&] { OBXMLSPParagraphNodeReader(inner, GetXML()).Read(); }))
            return;
        kept = OBParagraphUserData::KeptByParagraphs(scratch.Text(), 0, scratch.Text().TextLength());
        object = BuildObject(scratch.Text());
    }
    if (!object)
        return;
    const std::int32_t offset = mTarget.TextLength();
    mTarget.InsertEmbeddedRef(*object, offset);
    OBXMLObjectRevision::Read(GetXML(), mTarget, offset);
    // Only a script text keeps the data of its objects' paragraphs; a note's text has nowhere to keep it.
    if (auto* holder = dynamic_cast<OBSPText*>(&mTarget))
        OBHeldParagraphData::Keep(*holder, offset, std::move(kept));
}
