#include "Common/file-formats/xml-script/OBXMLElementNodeReader.h"

#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"
#include "Common/file-formats/xml-text/OBXMLSpaceBefore.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

// The space before comes in points and is kept in lines of the element's font.
void ApplyParagraphDesc(const OBParagraphDesc& desc, OBElement& element)
{
    OBParagraphSpec& spec = element.GetParagraphSpec();
    if (desc.IsFirstIndentValid())
        spec.SetFirstIndent(desc.GetFirstIndent());
    if (desc.IsLeftIndentValid())
        spec.SetLeftIndent(desc.GetLeftIndent());
    if (desc.IsRightIndentValid())
        spec.SetRightIndent(desc.GetRightIndent());
    if (desc.IsSpaceBeforeValid())
        spec.SetSpaceBefore(OBXMLSpaceBefore::ToLines(desc.GetSpaceBefore(), element.GetFontSpec()));
    if (desc.IsSpacingValid())
        spec.SetSpacing(desc.GetSpacing());
    if (desc.IsLeadingValid())
        spec.SetLeading(desc.GetLeading());
    if (desc.IsPageBreakValid())
        spec.SetNewPage(desc.GetNewPage());
    if (desc.IsAlignmentValid())
        spec.SetAlignment(desc.GetAlignment());
}

} // namespace

void OBXMLElementNodeReader::ReadOne()
{
    const std::string name = GetXML().GetAttribute("Type");
    if (name.empty())
        return;
    OBElement element;
    element.SetName(name);
    const OBElement* same = FindSame(element);
    element = same ? *same : NewElement(name);

    // The font first: the space before is converted with the font the file gives.
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(GetXML()), element.GetFontSpec());
    ReadParagraphSpec(element);
    ReadBehavior(element);

    if (OBElement* stored = FindSame(element))
        *stored = element;
    else
        mElements.GetElements().push_back(element);
}

OBElement* OBXMLElementNodeReader::FindSame(const OBElement& element)
{
    const std::int32_t type = OBElement::GetTypeCode(&element);
    const std::string displayName = element.GetDisplayName();
    for (OBElement& candidate : mElements.GetElements())
        if (OBElement::GetTypeCode(&candidate) == type && candidate.GetDisplayName() == displayName)
            return &candidate;
    return nullptr;
}

OBElement OBXMLElementNodeReader::NewElement(const std::string& name)
{
    // A list without an Action element is not expected; the new element then starts from defaults.
    OBElement element;
    if (const OBElement* action = mElements.GetAction())
        element = *action;
    element.SetName(name);
    element.SetShortcut("");
    element.SetReturnKey("Action");
    element.SetPaginateAs("Action");
    // Its own paragraph style, not the Action element's.
    element.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
    return element;
}

// Without the child the attributes are looked for on ElementSettings itself, which has none of
// these names in a file of ours.
void OBXMLElementNodeReader::ReadParagraphSpec(OBElement& element)
{
    const OBXMLReadNode node(GetXML(), "ParagraphSpec");
    OBParagraphDesc desc;
    OBXMLParagraphAttributes(GetXML()).Read(desc);
    ApplyParagraphDesc(desc, element);
}

void OBXMLElementNodeReader::ReadBehavior(OBElement& element)
{
    const OBXMLReadNode node(GetXML(), "Behavior");
    const std::string paginateAs = GetXML().GetAttribute("PaginateAs");
    if (!paginateAs.empty())
        element.SetPaginateAs(paginateAs);
    // A key that already applies another element is not taken from it.
    const std::string shortcut = GetXML().GetAttribute("Shortcut");
    if (!shortcut.empty() && mElements.FindByShortcut(shortcut) == nullptr)
        element.SetShortcut(shortcut);
    const std::string returnKey = GetXML().GetAttribute("ReturnKey");
    if (!returnKey.empty())
        element.SetReturnKey(returnKey);
}
