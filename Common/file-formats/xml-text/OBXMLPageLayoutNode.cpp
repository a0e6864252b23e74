/*
 * Stores margins, leading, smart quotes and colours in a PageLayout element, and for scripts also
 * sentence breaking and the cast list settings. The base class enters the element and calls the
 * virtual WriteAttributes or ReadAttributes; the script class overrides both, runs the base
 * version first and then adds its own values. GetText gives the base methods the text that the
 * derived class holds. Reading replaces an absent or unusable value with a default, except for the
 * cast list element, whose earlier name can remain.
 */
#include "Common/file-formats/xml-text/OBXMLPageLayoutNode.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The value MarginOrDefault takes to mean that the attribute is not there.
constexpr std::int32_t kMissing = -1;
// Channels are 16 bits wide: 65535 in all three is white, 0x8080 a middle grey.
const OBColor kDefaultBackground{65535, 65535, 65535};
const OBColor kDefaultForeground{0, 0, 0};
const OBColor kDefaultInvisibles{0x8080, 0x8080, 0x8080};

constexpr std::array<std::pair<OBDocumentLeading, std::string_view>, 4> kLeadings{{
    {OBDocumentLeading::Tight, "Tight"},
    {OBDocumentLeading::Normal, "Normal"},
    {OBDocumentLeading::Loose, "Loose"},
    {OBDocumentLeading::VeryTight, "VeryTight"},
}};

// An unlisted code is written as "Normal", which is also what LeadingOfName gives for an unknown
// or absent name.
std::string_view LeadingName(OBDocumentLeading leading)
{
    for (const auto& [code, name] : kLeadings)
        if (code == leading)
            return name;
    return "Normal";
}

OBDocumentLeading LeadingOfName(std::string_view text)
{
    for (const auto& [code, name] : kLeadings)
        if (name == text)
            return code;
    return OBDocumentLeading::Normal;
}

// A read value of -1 gives the default, -5 gives 0 and 40 stays 40.
std::int32_t MarginOrDefault(std::int32_t read, double defaultInches)
{
    if (read == kMissing)
        return OBInchesToPoints(defaultInches);
    return std::max(read, 0);
}

OBColor ColorOrDefault(const OBXML& xml, std::string_view name, const OBColor& defaultColor)
{
    // The text is tested before it is parsed, so a malformed or missing colour gives the default.
    const std::string text = xml.GetAttribute(name);
    return OBXMLValues::IsColorText(text) ? OBXMLValues::ParseColor(text) : defaultColor;
}

// Case is ignored, so "ACTION" counts as standard too. ReadCastListElement does not store these
// names as the cast list element.
bool IsStandardElementName(const std::string& name)
{
    for (const char* standard :
         {"General", "Scene Heading", "Action", "Character", "Parenthetical", "Dialogue", "Transition"})
        if (OBStringUtil::EqualNoCase(name, standard))
            return true;
    return false;
}

} // namespace

void OBXMLPageLayoutNode::Write()
{
    const OBXMLNewNode node(mXML, "PageLayout");
    WriteAttributes();
}

void OBXMLPageLayoutNode::Read()
{
    const OBXMLReadNode node(mXML, "PageLayout");
    // Runs whether or not the element was entered, because this call also sets the defaults.
    ReadAttributes();
}

void OBXMLPageLayoutNode::WriteAttributes()
{
    OBMultiPageText& text = GetText();
    const OBMultiPageData& data = text.PageData();
    mXML.SetAttribute("TopMargin", data.mTopMargin);
    mXML.SetAttribute("BottomMargin", data.mBottomMargin);
    mXML.SetAttribute("HeaderMargin", data.mHeaderMargin);
    mXML.SetAttribute("FooterMargin", data.mFooterMargin);
    mXML.SetAttribute("DocumentLeading", LeadingName(text.DocumentLeading()));
    mXML.SetAttribute("UsesSmartQuotes", OBXMLValues::FormatBool(text.UsesSmartQuotes()));
    // The qualified call takes OBTxeText's own colour, whatever a class derived from it may return
    // under that name.
    mXML.SetAttribute("BackgroundColor", OBXMLValues::FormatColor(text.OBTxeText::BackgroundColor()));
    mXML.SetAttribute("ForegroundColor", OBXMLValues::FormatColor(text.ForegroundColor()));
    mXML.SetAttribute("InvisiblesColor", OBXMLValues::FormatColor(text.InvisiblesColor()));
}

void OBXMLPageLayoutNode::ReadAttributes()
{
    ReadMargins();
    OBMultiPageText& text = GetText();
    text.SetDocumentLeading(LeadingOfName(mXML.GetAttribute("DocumentLeading")));
    text.SetSmartQuotes(OBXMLValues::ParseBool(mXML.GetAttribute("UsesSmartQuotes"), true));
    text.SetBackgroundColor(ColorOrDefault(mXML, "BackgroundColor", kDefaultBackground));
    text.SetForegroundColor(ColorOrDefault(mXML, "ForegroundColor", kDefaultForeground));
    text.SetInvisiblesColor(ColorOrDefault(mXML, "InvisiblesColor", kDefaultInvisibles));
}

void OBXMLPageLayoutNode::ReadMargins()
{
    OBMultiPageText& text = GetText();
    OBMultiPageData& data = text.PageData();
    data.mTopMargin = MarginOrDefault(mXML.GetIntAttribute("TopMargin"), 1.0);
    data.mBottomMargin = MarginOrDefault(mXML.GetIntAttribute("BottomMargin"), 1.0);
    text.SetHeaderMargin(MarginOrDefault(mXML.GetIntAttribute("HeaderMargin"), 0.5));
    data.mFooterMargin = MarginOrDefault(mXML.GetIntAttribute("FooterMargin"), 0.5);
    const std::int64_t pageHeight = text.PageAreaBounds().mDimension.mHeight;
    // Margins that leave no room for text are both reset: on a page area 700 high, 400 and 300 add
    // up to 700 and become one inch each. The sum is made in 64 bits so that two huge margins
    // cannot overflow it. A height of 0 or less gives nothing to compare with, so the margins
    // stay.
    if (pageHeight > 0 && std::int64_t{data.mTopMargin} + data.mBottomMargin >= pageHeight) {
        data.mTopMargin = OBInchesToPoints(1.0);
        data.mBottomMargin = OBInchesToPoints(1.0);
    }
}

OBMultiPageText& OBXMLSPPageLayoutNode::GetText()
{
    return mText;
}

void OBXMLSPPageLayoutNode::WriteAttributes()
{
    OBXMLPageLayoutNode::WriteAttributes();
    OBXML& xml = GetXML();
    const auto& stored = mText.Data().Data();
    xml.SetAttribute("BreakDialogueAndActionAtSentences", OBXMLValues::FormatBool(mText.SplitsAtSentences()));
    // Creating this node moves the cursor into AutoCastList, so the attributes of PageLayout
    // itself must be written before it.
    OBXMLNewNode castList(xml, "AutoCastList");
    castList.SetAttribute("AddParentheses", OBXMLValues::FormatBool(stored.mAutoCastListAddParentheses));
    castList.SetAttribute("AutomaticallyGenerate", OBXMLValues::FormatBool(stored.mAutoCastListGenerate));
    castList.SetAttribute("CastListElement", stored.mCastListElement);
}

void OBXMLSPPageLayoutNode::ReadAttributes()
{
    OBXMLPageLayoutNode::ReadAttributes();
    // Sentence breaking stays on unless the file says "No", so a missing attribute turns it on.
    mText.SetSplitsAtSentences(GetXML().GetAttribute("BreakDialogueAndActionAtSentences") != "No");
    auto& stored = mText.Data().Data();
    // Set before the element is looked for, because ReadAutoCastList returns early without one and
    // the text's earlier settings would otherwise remain.
    stored.mAutoCastListAddParentheses = true;
    stored.mAutoCastListGenerate = false;
    ReadAutoCastList();
}

void OBXMLSPPageLayoutNode::ReadAutoCastList()
{
    const OBXMLReadNode node(GetXML(), "AutoCastList");
    if (!node.IsEntered())
        return;
    auto& stored = mText.Data().Data();
    // The two tests differ so that a missing attribute gives the same defaults as a missing
    // element: parentheses on, generation off.
    stored.mAutoCastListAddParentheses = GetXML().GetAttribute("AddParentheses") != "No";
    stored.mAutoCastListGenerate = GetXML().GetAttribute("AutomaticallyGenerate") == "Yes";
    // Called while the cursor is still inside AutoCastList, where the name is an attribute.
    ReadCastListElement();
}

void OBXMLSPPageLayoutNode::ReadCastListElement()
{
    const std::string name = GetXML().GetAttribute("CastListElement");
    OBElementList& elements = mText.Elements();
    // The name must belong to an element of this script, so the element list has to be filled
    // before the page layout is read. Otherwise the stored name stays.
    if (elements.FindByName(name) == nullptr)
        return;
    // A name of the script's own is stored as it stands; one like "Action" goes on to the search
    // below for an element displayed as "Cast List".
    if (!IsStandardElementName(name)) {
        mText.Data().Data().mCastListElement = name;
        return;
    }
    // Without a Cast List element the name stays as it was: a standard element cannot hold the cast list.
    if (const OBElement* castList = elements.FindByDisplayName("Cast List"))
        mText.Data().Data().mCastListElement = castList->GetDisplayName();
}
