/*
 * Chooses the reader or writer for each node of a script's XML and supplies the font for the text
 * being read. A Paragraph node gets a script reader, which hands its element back through
 * SetParagraphElement, and FontAtTextEnd then answers with that element's font. Embedded objects
 * go to a registered reader or are skipped, and other nodes fall to the base class.
 */
#include "Common/OBSPXMLText.h"

#include "Common/OBElement.h"
#include "Common/OBSPText.h"
#include "Common/OBXMLParagraphNodeReader.h"
#include "Common/OBXMLParagraphNodeWriter.h"

#include <array>
#include <string_view>

OBSPXMLText::OBSPXMLText(OBXML& xml, OBSPText& text) : OBXMLText(xml, text), mText(text) {}

std::unique_ptr<OBXMLNodeReader> OBSPXMLText::CreateNodeReader()
{
    const std::string name = GetXML().GetNodeName();
    if (name == "Paragraph")
        return std::make_unique<OBXMLSPParagraphNodeReader>(*this, GetXML());
    // Asked before the skip list, so registering a reader for one of those names is enough to have
    // it read.
    if (const auto found = EmbeddedReaders().find(name); found != EmbeddedReaders().end())
        return found->second(*this, GetXML());
    if (IsEmbeddedElement(name))
        return std::make_unique<OBSkippedXMLNodeReader>(*this, GetXML());
    return OBXMLText::CreateNodeReader();
}

std::unique_ptr<OBXMLNodeWriter> OBSPXMLText::CreateParagraphWriter(const OBGenericRange<int>& range)
{
    return std::make_unique<OBXMLSPParagraphNodeWriter>(GetXML(), mText, range);
}

// The element pointer is borrowed from the script's list, so that list must not be replaced
// between setting it and reading the paragraph's content. Without an element the base class
// decides.
OBFontDesc OBSPXMLText::FontAtTextEnd()
{
    if (mParagraphElement == nullptr)
        return OBXMLText::FontAtTextEnd();
    return OBFontDescFromSpec(mParagraphElement->GetFontSpec());
}

const std::map<std::string, OBSPXMLText::EmbeddedReaderMaker, std::less<>>& OBSPXMLText::EmbeddedReaders()
{
    // Made once, on the first call, and const: readers have to be listed in its initializer.
    static const std::map<std::string, EmbeddedReaderMaker, std::less<>> readers;
    return readers;
}

bool OBSPXMLText::IsEmbeddedElement(const std::string& name)
{
    static constexpr std::array<std::string_view, 4> kNames{"ScriptNote", "OmittedScene", "DualDialogue",
                                                            "SceneProperties"};
    for (std::string_view embedded : kNames)
        if (name == embedded)
            return true;
    return false;
}
