/*
 * Writes a paragraph as a Paragraph element: its attributes, children that precede the text, a
 * child for each style run, and the kept user data. The base class fixes that order and lets
 * subclasses replace single steps. The plain text version asks the engine for formats and runs and
 * adds tab stops at the end. The script version draws on a paragraph index and a table of element
 * formats that its caller passes in, and leaves out a paragraph format that its element already
 * gives.
 */
#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Common/file-formats/xml-script/OBXMLEmbeddedObjects.h"
#include "Common/file-formats/xml-script/OBXMLSPFormats.h"
#include "Common/file-formats/xml-script/OBXMLSPParagraphIndex.h"
#include "Common/file-formats/xml-text/OBXMLHeaderFooterNode.h"
#include "Common/file-formats/xml-script/OBXMLScenePropertiesNode.h"
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"
#include "Common/file-formats/xml-text/OBXMLParagraphUserData.h"
#include "Common/file-formats/xml-text/OBXMLSpaceBefore.h"
#include "Common/file-formats/xml-text/OBXMLTabStopsNode.h"
#include "Common/file-formats/xml-text/OBXMLTextNodeWriter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <utility>
#include <vector>

namespace {

// Falls back from the indexed element to the script's Action, then to the null element, so the
// caller can bind a reference without a check. The reader also falls back to Action for an unknown
// name.
const OBElement& ElementOrAction(OBSPText& text, OBXMLSPParagraphIndex& paragraphs, std::int32_t offset)
{
    const OBElement* element = paragraphs.ElementAt(offset);
    if (element == nullptr)
        element = text.Elements().FindByType(OBElement::kAction);
    return element != nullptr ? *element : OBElement::NullElement();
}

} // namespace

// The range must leave out the paragraph mark, since an empty range is how an empty paragraph is
// recognised.
OBXMLParagraphNodeWriter::OBXMLParagraphNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range)
    : OBXMLNodeWriter(xml, "Paragraph"), mText(text), mRange(range)
{
}

void OBXMLParagraphNodeWriter::Write()
{
    WriteAttributes();
    WriteLeadingChildren();
    WriteRuns();
    OBXMLParagraphUserData::Write(GetXML(), mText, mRange);
}

// A null result is no error: WriteRun then writes the run as text.
std::unique_ptr<OBXMLNodeWriter> OBXMLParagraphNodeWriter::MakeEmbeddedWriter(const OBGenericRange<int>& run)
{
    return OBXMLHeaderFooterNode::MakeFieldWriter(GetXML(), mText, run.mStart);
}

OBParagraphDesc OBXMLParagraphNodeWriter::GetParagraphFormat() const
{
    return mText.GetParagraphDesc(OBRangeSpec(mRange));
}

void OBXMLParagraphNodeWriter::WriteRuns()
{
    // An empty paragraph has no runs to walk, yet it still gets one Text without a style index,
    // because the reader takes an empty paragraph's font from that element.
    if (mRange.IsEmpty()) {
        MakeTextWriter({mRange, std::nullopt})->Write();
        return;
    }
    // The walk holds the engine document, so the runs are taken before any is written.
    std::vector<std::pair<StyleRun, bool>> runs;
    {
        // The inner block destroys the iterator before the first writer runs, so keep the writing
        // outside it.
        OBStyleRunIterator iterator(mText, OBRangeSpec(mRange));
        for (OBStyleRunRef run = iterator.Next(); run.IsValid(); run = iterator.Next())
            runs.emplace_back(StyleRun{run.Range(), run.StyleIndex()}, run.EmbedRef() != 0);
    }
    for (const auto& [run, embedded] : runs)
        WriteRun(run, embedded);
}

// Embedded runs are offered to the embedded writers first. One that none of them takes still goes
// out as text, so no run is dropped.
void OBXMLParagraphNodeWriter::WriteRun(const StyleRun& run, bool embedded)
{
    std::unique_ptr<OBXMLNodeWriter> writer = embedded ? MakeEmbeddedWriter(run.range) : nullptr;
    if (!writer)
        writer = MakeTextWriter(run);
    writer->Write();
}

void OBXMLTextParagraphNodeWriter::Write()
{
    OBXMLParagraphNodeWriter::Write();
    WriteTabStops();
}

void OBXMLTextParagraphNodeWriter::WriteTabStops()
{
    std::vector<OBTabStop> tabStops;
    for (const OBValueTriple& tab : GetText().TabsAt(OBRangeSpec(GetRange())))
        tabStops.push_back({tab.GetFirst(), tab.GetSecond(), 1});
    // Without tab stops no element is written, and the reader clears a paragraph's tab stops when
    // the element is absent, so the two agree.
    if (!tabStops.empty())
        OBXMLTabStopsNodeWriter(GetXML(), tabStops).Write();
}

// There is no element format to compare with here, so the valid fields are written
// unconditionally.
void OBXMLTextParagraphNodeWriter::WriteAttributes()
{
    OBXMLParagraphAttributes(GetXML()).Write(GetParagraphFormat());
}

// The style index is ignored; this writer works from the text and the range.
std::unique_ptr<OBXMLNodeWriter> OBXMLTextParagraphNodeWriter::MakeTextWriter(const StyleRun& run)
{
    return std::make_unique<OBXMLTxeTextNodeWriter>(GetXML(), GetText(), run.range);
}

// The element is settled once here, since the attributes, the scene properties and the fonts are
// all judged against it.
OBXMLSPParagraphNodeWriter::OBXMLSPParagraphNodeWriter(OBXML& xml, OBSPText& text,
                                                       const OBTxeParagraphRuns::Paragraph& paragraph,
                                                       OBXMLSPFormats& formats, OBXMLSPParagraphIndex& paragraphs)
    : OBXMLParagraphNodeWriter(xml, text, paragraph.withoutMark), mParagraph(paragraph), mParagraphs(paragraphs),
      mElement(ElementOrAction(text, paragraphs, paragraph.range.mStart)), mFormats(formats)
{
}

// Comes from the index's gathered runs instead of a query to the text.
OBParagraphDesc OBXMLSPParagraphNodeWriter::GetParagraphFormat() const
{
    return mParagraphs.Runs().FormatOf(mParagraph);
}

void OBXMLSPParagraphNodeWriter::WriteRuns()
{
    // With no indexed runs the base class takes over, which also covers the empty paragraph and
    // its single Text.
    if (mParagraph.runCount == 0) {
        OBXMLParagraphNodeWriter::WriteRuns();
        return;
    }
    for (const OBTxeParagraphRuns::StyleRun& run : mParagraphs.Runs().RunsOf(mParagraph))
        WriteRun({run.range, run.styleIndex}, run.embedded);
}

void OBXMLSPParagraphNodeWriter::WriteAttributes()
{
    const OBParagraphDesc desc = GetParagraphFormat();
    // The comparison is all or nothing: if just the left indent differs, the other valid fields
    // are written too. Reading applies the element's format first and these attributes over it, so
    // omitting them when nothing differs loses nothing.
    if (DiffersFromElement(desc))
        OBXMLParagraphAttributes(GetXML()).Write(desc);
    WriteRunTexts();
    GetXML().SetAttribute("Type", mElement.GetName());
}

void OBXMLSPParagraphNodeWriter::WriteLeadingChildren()
{
    // Tested by type code, so a scene heading element counts whatever its name.
    if (OBElement::GetTypeCode(&mElement) != OBElement::kSceneHeading)
        return;
    auto& text = static_cast<OBSPText&>(GetText());
    const std::int32_t start = GetRange().mStart;
    // The scene's extent is needed for its length text; paragraphs are looked up through the index
    // the writer already holds.
    const OBGenericRange<int> scene = OBSceneRangeSpec::HeadingSceneToMarker(
        text, start, [this](std::int32_t offset) { return mParagraphs.At(offset); });
    OBXMLWriteSceneProperties(GetXML(), OBParagraphRef(&text, start), SceneLengthText(scene, text));
}

bool OBXMLSPParagraphNodeWriter::DiffersFromElement(const OBParagraphDesc& desc) const
{
    // The element counts its space before in lines of its font, the text in points.
    const OBXMLSPFormats::ElementFormats& element = mFormats.Of(mElement);
    // Works on a copy, because WriteAttributes still needs the space before in points. With a
    // blank line of 12 points, 24 points become 2 lines, which equals an element that asks for 2.
    OBParagraphDesc inLines = desc;
    inLines.SetSpaceBefore(OBXMLSpaceBefore::ToLines(desc.GetSpaceBefore(), element.blankLineHeight));
    return !(inLines == element.paragraph);
}

void OBXMLSPParagraphNodeWriter::WriteRunTexts() const
{
    const std::int32_t start = GetRange().mStart;
    OBAbstractParagraphRun* found = GetText().ParagraphDataMgr().FindRunAt(start);
    const auto* run = dynamic_cast<const OBSPParagraphRun*>(found);
    // The cast gives null for no run or one of another kind. A run that starts elsewhere, say at
    // 40 when this paragraph starts at 52, must not lend its number, bookmark or label to this
    // paragraph.
    if (run == nullptr || run->GetRange().mStart != start)
        return;
    const std::pair<const char*, std::string> texts[] = {
        {"Number", run->GetNumber()}, {"Bookmark", run->GetBookmark()}, {"Label", run->GetLabel()}};
    // Empty texts are left out; the reader clears its three values before each paragraph, so a
    // missing attribute reads as empty.
    for (const auto& [name, value] : texts)
        if (!value.empty())
            GetXML().SetAttribute(name, value);
}

std::unique_ptr<OBXMLNodeWriter> OBXMLSPParagraphNodeWriter::MakeTextWriter(const StyleRun& run)
{
    const std::string_view characters = mParagraphs.Runs().Characters(run.range);
    const OBFontDesc& elementFont = mFormats.Of(mElement).font;
    // A style index lets the font come from the shared formats. Without one, as for an empty
    // paragraph, the text itself is asked for the font at the range.
    if (run.styleIndex)
        return std::make_unique<OBXMLSPTextNodeWriter>(
            GetXML(), characters, mFormats.FontOfStyleRun(*run.styleIndex, run.range), elementFont);
    return std::make_unique<OBXMLSPTextNodeWriter>(GetXML(), characters, GetText().GetFontDesc(OBRangeSpec(run.range)),
                                                   elementFont);
}

std::unique_ptr<OBXMLNodeWriter> OBXMLSPParagraphNodeWriter::MakeEmbeddedWriter(const OBGenericRange<int>& run)
{
    auto& text = static_cast<OBSPText&>(GetText());
    // Script objects are tried before the header and footer fields of the base class; if neither
    // yields a writer, the run becomes text.
    if (std::unique_ptr<OBXMLNodeWriter> writer = OBXMLEmbeddedObjects::MakeWriter(GetXML(), text, text, run))
        return writer;
    return OBXMLParagraphNodeWriter::MakeEmbeddedWriter(run);
}
