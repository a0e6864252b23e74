/*
 * Carries a styled text to and from XML, choosing a reader by element name and writing one
 * paragraph after another. Reading a content element runs under an update guard with format posts
 * silenced, and the change notices follow once at the end. Between paragraphs it can hold one font
 * for an empty paragraph, stored under the offset where its mark is expected.
 */
#include "Common/file-formats/xml-text/OBXMLText.h"

#include "Common/file-formats/xml-text/OBXMLDynamicLabelNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"
#include "Common/file-formats/xml-text/OBXMLTabStopsNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLTextNodeReader.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StQuietFormatPosts.h"

#include <algorithm>
#include <utility>

std::unique_ptr<OBXMLNodeReader> OBXMLText::CreateNodeReader()
{
    const std::string name = mXML.GetNodeName();
    if (name == "Paragraph")
        return std::make_unique<OBXMLTextParagraphNodeReader>(*this, mXML, mText);
    if (name == "Text")
        return std::make_unique<OBXMLTextNodeReader>(*this, mXML, mText);
    if (name == "DynamicLabel")
        return std::make_unique<OBXMLDynamicLabelNodeReader>(*this, mXML, mText);
    if (name == "Tabstops")
        return std::make_unique<OBXMLTabStopsNodeReader>(*this, mXML, mText);
    // The paragraph reader keeps it whole; nothing in it is the text's.
    if (name == "UserParagraphData")
        return std::make_unique<OBSkippedXMLNodeReader>(*this, mXML);
    return std::make_unique<OBNullXMLNodeReader>(*this, mXML);
}

std::unique_ptr<OBXMLNodeWriter> OBXMLText::CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range)
{
    return std::make_unique<OBXMLTextParagraphNodeWriter>(xml, mText, range);
}

OBFontDesc OBXMLText::FontAtTextEnd()
{
    // A caret answers the engine's typing font, which need not be the last character's.
    const std::int32_t end = mText.TextLength();
    // Covers the last character: a length of 5 gives 4 to 5. In an empty text max keeps the start
    // at 0, giving 0 to 0.
    return mText.GetFontDesc(OBRangeSpec(std::max(end - 1, 0), end));
}

void OBXMLText::KeepEmptyParagraphFont(std::int32_t markOffset, const OBFontDesc& font)
{
    // There is a single slot, so a new font replaces one that was not taken.
    mEmptyParagraphFont = EmptyParagraphFont{markOffset, font};
}

std::optional<OBFontDesc> OBXMLText::TakeEmptyParagraphFont(std::int32_t markOffset)
{
    if (!KeepsEmptyParagraphFont(markOffset))
        return std::nullopt;
    // The exchange empties the slot as it hands the font out, so asking again for the same offset
    // gives nothing. A request for another offset has already returned and leaves the font
    // waiting.
    return std::exchange(mEmptyParagraphFont, std::nullopt)->font;
}

bool OBXMLText::KeepsEmptyParagraphFont(std::int32_t markOffset) const
{
    return mEmptyParagraphFont && mEmptyParagraphFont->markOffset == markOffset;
}

void OBXMLText::ReadContentElement(std::string_view name)
{
    // The guard lasts for the whole method, while the quiet scope in the inner block ends before
    // the notices are posted.
    const OBTextUpdateGuard update(mText, 1);
    {
        // Its views and document hear once that the text changed, not once for each format of each paragraph.
        const StQuietFormatPosts quiet(mText);
        const OBXMLReadNode node(mXML, name);
        if (node.IsEntered())
            ReadContent();
    }
    const OBTextInterface* sender = &mText;
    // These are posted even when no element of that name was found.
    for (const std::string& notice : {kFontChanged, kCheckMaxScrollChanged, kTextChanged})
        OBNotificationCenter::Instance().Post(notice, sender);
}

void OBXMLText::ReadContent()
{
    CreateNodeReader()->Read();
}

void OBXMLText::WriteContentElement(std::string_view name)
{
    const OBXMLNewNode node(mXML, name);
    WriteParagraphs();
}

OBGenericRange<int> OBXMLText::ParagraphWithoutMarkAt(std::int32_t offset)
{
    return mText.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
}

void OBXMLText::WriteParagraphs()
{
    const std::int32_t length = mText.TextLength();
    // A script's elements take about twice its text's bytes; allowing three leaves room for styled runs.
    constexpr std::size_t kBytesPerCharacter = 3;
    mXML.ExpectStreamedBytes(static_cast<std::size_t>(length) * kBytesPerCharacter);
    // Running up to and including the length gives an empty text, or one that ends in a mark, its
    // last empty paragraph. Each step skips the mark, so an empty paragraph still moves the offset
    // on. With "ab", a mark and "cd" the length is 5: the ranges are 0 to 2 and 3 to 5, then
    // offset 6 ends the loop.
    for (std::int32_t offset = 0; offset <= length;) {
        const OBGenericRange<int> paragraph = ParagraphWithoutMarkAt(offset);
        // The lambda refers to this turn's range, so it is valid only while the loop body runs.
        mXML.AppendStreamed([this, &paragraph](OBXML& xml) { CreateParagraphWriter(xml, paragraph)->Write(); });
        offset = paragraph.mEnd + 1;
    }
}
