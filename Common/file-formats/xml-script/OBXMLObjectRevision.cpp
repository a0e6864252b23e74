/*
 * Carries an embedded object's revision number between the custom style of its characters and an
 * attribute of its XML element. Both directions treat only numbers above zero as a stamp.
 */
#include "Common/file-formats/xml-script/OBXMLObjectRevision.h"

#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/xml/OBXML.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr const char* kRevisionID = "RevisionID";

} // namespace

namespace OBXMLObjectRevision {

void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& object)
{
    const OBFontDesc desc = text.GetFontDesc(OBRangeSpec(object));
    const std::int32_t stamp = desc.GetCustomStyle();
    if (desc.IsCustomStyleValid() && stamp > 0)
        xml.SetAttribute(kRevisionID, OBXMLValues::FormatInt(stamp));
}

void Read(OBXML& xml, OBTxeText& text, std::int32_t offset)
{
    const std::int32_t stamp = OBXMLValues::ParseInt(xml.GetAttribute(kRevisionID));
    // The object must already be in the text when this runs: the check makes sure its characters
    // lie within the text before they are styled, so an offset at the very end does nothing.
    if (stamp > 0 && offset + OBTxeText::kEmbedLength <= text.TextLength())
        text.SetFontDesc(OBFontDescCustomStyle(stamp), OBRangeSpec(offset, offset + OBTxeText::kEmbedLength), false);
}

} // namespace OBXMLObjectRevision
