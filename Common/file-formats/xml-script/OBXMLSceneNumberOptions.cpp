/*
 * Moves the options between the XML element and the scene number manager, whose current values
 * serve as the defaults when reading. The node objects hold the cursor inside the element for as
 * long as they are in scope, so they must outlive the last attribute and the font.
 */
#include "Common/file-formats/xml-script/OBXMLSceneNumberOptions.h"

#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <optional>
#include <string_view>

namespace {

// Gives the current location back when the attribute is empty, does not parse or is negative: with
// 36 current, a parsed -5 leaves 36, while a parsed 0 is taken.
std::int32_t ReadLocation(const OBXML& xml, std::string_view name, std::int32_t current)
{
    const std::string text = xml.GetAttribute(name);
    if (text.empty())
        return current;
    const std::optional<std::int32_t> points = OBXMLValues::ParsePoints(text);
    return points && *points >= 0 ? *points : current;
}

} // namespace

void OBReadSceneNumberOptions(OBXML& xml, OBSceneNumberMgr& numbers)
{
    const OBXMLReadNode node(xml, "SceneNumberOptions");
    if (!node.IsEntered())
        return;
    numbers.SetShowNumbersOnLeft(
        OBXMLValues::ParseBool(xml.GetAttribute("ShowNumbersOnLeft"), numbers.GetShowNumbersOnLeft()));
    numbers.SetShowNumbersOnRight(
        OBXMLValues::ParseBool(xml.GetAttribute("ShowNumbersOnRight"), numbers.GetShowNumbersOnRight()));
    numbers.SetLeftLocation(ReadLocation(xml, "LeftLocation", numbers.GetLeftLocation()));
    numbers.SetRightLocation(ReadLocation(xml, "RightLocation", numbers.GetRightLocation()));
    // The font is changed on a copy, so the manager learns of it only through SetFontSpec, where
    // its fallback can act.
    OBFontSpec font = numbers.GetFontSpec();
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(xml), font);
    numbers.SetFontSpec(font);
}

void OBWriteSceneNumberOptions(OBXML& xml, const OBSceneNumberMgr& numbers)
{
    const OBXMLNewNode node(xml, "SceneNumberOptions");
    xml.SetAttribute("ShowNumbersOnLeft", OBXMLValues::FormatBool(numbers.GetShowNumbersOnLeft()));
    xml.SetAttribute("ShowNumbersOnRight", OBXMLValues::FormatBool(numbers.GetShowNumbersOnRight()));
    // Locations are held in points and written in inches, so 36 points is written as half an inch;
    // ReadLocation turns the text back into points.
    xml.SetAttribute("LeftLocation", OBXMLValues::FormatInches(numbers.GetLeftLocation()));
    xml.SetAttribute("RightLocation", OBXMLValues::FormatInches(numbers.GetRightLocation()));
    OBXMLFontSpecNode::Write(xml, numbers.GetFontSpec());
}
