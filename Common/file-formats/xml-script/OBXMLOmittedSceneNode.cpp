/*
 * Moves an omitted scene's text between its embedded object and XML paragraphs. The final
 * paragraph mark is dropped on writing and added again on reading; the base classes handle the
 * paragraphs themselves and the scratch script they pass through.
 */
#include "Common/file-formats/xml-script/OBXMLOmittedSceneNode.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

OBXMLOmittedSceneWriter::OBXMLOmittedSceneWriter(OBXML& xml, OBSPText& script, OBTxeText& holder, txeMemory item,
                                                 std::int32_t offset)
    : OBXMLSPEmbeddedRefNodeWriter(xml, "OmittedScene", script, holder, offset), mItem(item)
{
}

void OBXMLOmittedSceneWriter::Write()
{
    const OBEmbeddedOmittedScene scene(mItem);
    OBTxeText& text = *scene.Text();
    const std::int32_t length = text.TextLength();
    // Only one mark goes: "A\rB\r" is written as the paragraphs A and B, and "A\r\r" keeps its
    // empty last paragraph. The length test comes first so that an empty text is never indexed at
    // -1.
    if (length > 0 && text.CharAt(length - 1) == '\r')
        text.DeleteRange(OBRangeSpec(length - 1, length));
    WriteText(text, HeldUserData());
}

std::unique_ptr<OBEmbeddedRef> OBXMLOmittedSceneReader::BuildObject(OBSPText& scratch)
{
    // The base's Read returns early when there is no Paragraph child, so an empty scratch means
    // the paragraph read held no characters. The sheet is set before the mark goes in.
    if (scratch.TextLength() == 0) {
        if (const OBElement* heading = scratch.Elements().FindByType(OBElement::kSceneHeading))
            scratch.SetStyleSheetID(heading->GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(0, 0));
    }
    scratch.InsertString("\r", OBRangeSpec(scratch.TextLength()));
    auto scene = std::make_unique<OBEmbeddedOmittedScene>();
    scene->SetText(scratch);
    return scene;
}
