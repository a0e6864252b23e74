/*
 * Writes a heading's scene data as attributes, with the summary as a content element, and reads it
 * back onto the last paragraph of the text. In both directions the summary passes through a
 * temporary OBTxeText, which lets OBXMLText handle it like other text content.
 */
#include "Common/file-formats/xml-script/OBXMLScenePropertiesNode.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/values/OBNamedColor.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBXMLWriteSceneProperties(OBXML& xml, const OBParagraphRef& heading, const std::string& lengthText)
{
    const OBXMLNewNode node(xml, "SceneProperties");
    xml.SetAttribute("Page", heading.PageLabel());
    xml.SetAttribute("Length", lengthText);
    xml.SetAttribute("Title", heading.SceneTitle());
    // A scene without a colour, white in the scene colours, writes none.
    const OBColor color = heading.Color().GetColor();
    if (!(color == OBNamedColor().GetColor()) && !(color == OBColor::White()))
        xml.SetAttribute("Color", OBXMLValues::FormatColor(color));
    const std::string summary = heading.SceneSummary();
    // An empty summary writes no Summary element.
    if (summary.empty())
        return;
    OBTxeText lines(nullptr, nullptr);
    lines.InsertString(summary, OBRangeSpec(0));
    OBXMLText(xml, lines).WriteContentElement("Summary");
}

void OBXMLScenePropertiesNodeReader::Read()
{
    OBXML& xml = GetXML();
    // The offset at the text's end refers to the paragraph being read only while it is the last,
    // so this must run before another one follows.
    OBParagraphRef heading(&mText, mText.TextLength());
    // Colour, summary and title are each set whatever the XML holds, so values the paragraph had
    // before are not kept.
    heading.SetColor(OBXMLValues::ParseColor(xml.GetAttribute("Color")));
    OBTxeText lines(nullptr, nullptr);
    OBXMLText(xml, lines).ReadContentElement("Summary");
    heading.SetSceneSummary(lines.GetText(OBRangeSpec(0, lines.TextLength()), false, false));
    heading.SetSceneTitle(xml.GetAttribute("Title"));
}
