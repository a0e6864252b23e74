/*
 * Writes a scene heading's page, length, title, colour and summary as one SceneProperties element,
 * and reads colour, summary and title back onto the heading at the end of the text. Page and
 * Length are written but not read back.
 */
#include "Common/OBXMLScenePropertiesNode.h"

#include "Common/OBParagraphRef.h"
#include "Common/OBSPText.h"
#include "Common/OBXMLText.h"
#include "Common/OBXMLValues.h"
#include "Core/Common/OBNamedColor.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/OBXMLNodeAccess.h"
#include "TxeText/Common/OBTxeText.h"

void OBXMLWriteSceneProperties(OBXML& xml, const OBParagraphRef& heading)
{
    const OBXMLNewNode node(xml, "SceneProperties");
    xml.SetAttribute("Page", heading.PageLabel());
    xml.SetAttribute("Length", heading.LengthText());
    xml.SetAttribute("Title", heading.SceneTitle());
    const OBColor color = heading.Color().GetColor();
    // The attribute is left out when the heading has the colour of a default OBNamedColor, so most
    // of the file's headings need not name one.
    if (!(color == OBNamedColor().GetColor()))
        xml.SetAttribute("Color", OBXMLValues::FormatColor(color));
    const std::string summary = heading.SceneSummary();
    if (summary.empty())
        return;
    // A scratch text carries the plain summary, because OBXMLText writes content from a text and
    // not from a string.
    OBTxeText lines(nullptr, nullptr);
    lines.InsertString(summary, OBRangeSpec(0));
    OBXMLText(xml, lines).WriteContentElement("Summary");
}

void OBXMLScenePropertiesNodeReader::Read()
{
    OBXML& xml = GetXML();
    OBParagraphRef heading(&mText, mText.TextLength());
    heading.SetColor(OBXMLValues::ParseColor(xml.GetAttribute("Color")));
    OBTxeText lines(nullptr, nullptr);
    OBXMLText(xml, lines).ReadContentElement("Summary");
    heading.SetSceneSummary(lines.GetText(OBRangeSpec(0, lines.TextLength()), false, false));
    heading.SetSceneTitle(xml.GetAttribute("Title"));
}
