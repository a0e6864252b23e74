/*
 * Reads and writes a text's header and footer with their visibility settings and starting page,
 * and translates header fields between numeric kinds and names. Each of the two texts goes through
 * an OBXMLText of its own. The table of kinds is searched by name when a label is read and by kind
 * when one is written. MakeFieldWriter supplies the writer for a single embedded field.
 */
#include "Common/file-formats/xml-text/OBXMLHeaderFooterNode.h"

#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Kinds start at 1 because 0 is the answer for an unknown name. A name changed here would no
// longer be recognised in existing files.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 6> kFieldKinds{{
    {"Page #", 1},
    {"Date", 2},
    {"Scene #", 3},
    {"Label", 4},
    {"Active Revision", 5},
    {"Collated Revisions", 6},
}};
// The file's name for the collated revisions.
constexpr std::string_view kLastRevised = "Last Revised";
// OBXMLDynamicLabelNodeReader makes the reverse swap with its own copies of both names, so they
// must agree.
constexpr std::string_view kCollatedRevisions = "Collated Revisions";

void Empty(OBTxeText& text)
{
    text.DeleteRange(OBRangeSpec(0, text.TextLength()));
}

// The current value is the fallback for text that is not a boolean, so the setter is called in
// either case, possibly with the value already set.
void ReadSetting(const OBXML& xml, std::string_view name, bool current, void (OBHeaderMgr::*set)(bool),
                 OBHeaderMgr& headers)
{
    (headers.*set)(OBXMLValues::ParseBool(xml.GetAttribute(name), current));
}

// Empty for a kind the table does not know.
std::string_view FieldNameOfKind(std::int32_t kind)
{
    for (const auto& [fieldName, fieldKind] : kFieldKinds)
        if (fieldKind == kind)
            return fieldName;
    return {};
}

} // namespace

namespace OBXMLHeaderFooterNode {

// Names are compared exactly: "Scene #" gives 3, "scene #" gives 0.
std::int32_t FieldKindOfName(const std::string& name)
{
    for (const auto& [fieldName, kind] : kFieldKinds)
        if (fieldName == name)
            return kind;
    return 0;
}

void ReadHeaderAndFooter(OBHeaderMgr& headers, OBXML& xml)
{
    Empty(headers.HeaderText());
    Empty(headers.FooterText());
    // Reported here as well as at the end, because without the element the function returns early
    // with both texts emptied.
    headers.HeaderChanged();
    headers.FooterChanged();
    const OBXMLReadNode node(xml, "HeaderAndFooter");
    if (!node.IsEntered())
        return;
    ReadSetting(xml, "HeaderVisible", headers.IsHeaderVisible(), &OBHeaderMgr::SetHeaderVisible, headers);
    ReadSetting(xml, "HeaderFirstPage", headers.IsHeaderOnFirstPage(), &OBHeaderMgr::SetHeaderOnFirstPage, headers);
    ReadSetting(xml, "FooterVisible", headers.IsFooterVisible(), &OBHeaderMgr::SetFooterVisible, headers);
    ReadSetting(xml, "FooterFirstPage", headers.IsFooterOnFirstPage(), &OBHeaderMgr::SetFooterOnFirstPage, headers);
    headers.SetPageNumberOffset(OBHeaderMgr::PageNumberOffsetFromStartingPage(xml.GetAttribute("StartingPage")));
    OBXMLText(xml, headers.HeaderText()).ReadContentElement("Header");
    OBXMLText(xml, headers.FooterText()).ReadContentElement("Footer");
    headers.HeaderChanged();
    headers.FooterChanged();
}

void WriteHeaderAndFooter(OBHeaderMgr& headers, OBXML& xml)
{
    OBXMLNewNode node(xml, "HeaderAndFooter");
    node.SetAttribute("HeaderVisible", OBXMLValues::FormatBool(headers.IsHeaderVisible()));
    node.SetAttribute("HeaderFirstPage", OBXMLValues::FormatBool(headers.IsHeaderOnFirstPage()));
    node.SetAttribute("FooterVisible", OBXMLValues::FormatBool(headers.IsFooterVisible()));
    node.SetAttribute("FooterFirstPage", OBXMLValues::FormatBool(headers.IsFooterOnFirstPage()));
    // The file counts from 1: an offset of 0 is written as 1, an offset of 4 as 5. Reading
    // reverses this through PageNumberOffsetFromStartingPage.
    node.SetAttribute("StartingPage", static_cast<int>(std::int64_t{headers.PageNumberOffset()} + 1));
    OBXMLText(xml, headers.HeaderText()).WriteContentElement("Header");
    OBXMLText(xml, headers.FooterText()).WriteContentElement("Footer");
}

std::unique_ptr<OBXMLNodeWriter> MakeFieldWriter(OBXML& xml, OBTxeText& text, std::int32_t offset)
{
    const OBEmbeddedRef ref = text.EmbeddedRefAt(offset);
    // Checked before Value1 is used, since that value is taken as a field kind only for a header
    // object.
    if (ref.Type() != OBEmbeddedHeaderObject::kType)
        return nullptr;
    // Known by its kind's name, which a read takes it by: fields of older files bear other names, or none.
    std::string name(FieldNameOfKind(ref.Value1()));
    // Kind 2 gives "Date" from the table; a kind such as 9 is not listed, so the name held by the
    // embedded object is used.
    if (name.empty())
        name = OBEmbeddedHeaderObject(ref.Item()).Name();
    // The swap to the file's name comes last, so it also covers a name taken from the object.
    return std::make_unique<OBXMLEmbeddedHeaderObjectNodeWriter>(
        xml, name == kCollatedRevisions ? std::string(kLastRevised) : name);
}

} // namespace OBXMLHeaderFooterNode
