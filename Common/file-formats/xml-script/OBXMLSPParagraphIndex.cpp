/*
 * Answers offsets from a list of paragraphs that the first query builds and later ones reuse.
 * IndexAt turns an offset into a position, and that position is valid both in the walk's
 * paragraphs and in mElements, so the two must stay parallel. An offset that starts no paragraph
 * is passed on to the text by At and ElementAt, while Starting answers null.
 */
#include "Common/file-formats/xml-script/OBXMLSPParagraphIndex.h"

#include "Common/script-text/OBSPText.h"

#include <algorithm>
#include <unordered_map>

OBXMLSPParagraphIndex::OBXMLSPParagraphIndex(OBSPText& text) : mText(text) {}

OBXMLSPParagraphIndex::~OBXMLSPParagraphIndex() = default;

// Writers ask at paragraph starts; any other offset is looked up in the text.
OBSceneRangeSpec::Paragraph OBXMLSPParagraphIndex::At(std::int32_t offset)
{
    const std::optional<std::size_t> found = IndexAt(offset);
    if (!found)
        return OBSceneRangeSpec::ParagraphOf(mText, offset);
    // mRuns can be used directly here, because IndexAt has already built it through Runs().
    return {mRuns->Paragraphs()[*found].range, mElements[*found]};
}

const OBElement* OBXMLSPParagraphIndex::ElementAt(std::int32_t offset)
{
    const std::optional<std::size_t> found = IndexAt(offset);
    return found ? mElements[*found] : mText.FindElementAt(OBRangeSpec(offset));
}

const OBTxeParagraphRuns::Paragraph* OBXMLSPParagraphIndex::Starting(std::int32_t offset)
{
    const std::optional<std::size_t> found = IndexAt(offset);
    return found ? &mRuns->Paragraphs()[*found] : nullptr;
}

OBTxeParagraphRuns& OBXMLSPParagraphIndex::Runs()
{
    if (!mRuns)
        Build();
    return *mRuns;
}

std::optional<std::size_t> OBXMLSPParagraphIndex::IndexAt(std::int32_t offset)
{
    // The last answer and its successor are tried before searching: after index 4, asking again
    // hits 4 and moving on hits 5.
    const auto& paragraphs = Runs().Paragraphs();
    // Writers ask for the paragraphs in order, each a few times.
    for (const std::size_t near : {mLastFound, mLastFound + 1})
        if (near < paragraphs.size() && paragraphs[near].range.mStart == offset)
            return mLastFound = near;
    const auto found =
        std::lower_bound(paragraphs.begin(), paragraphs.end(), offset,
                         [](const auto& paragraph, std::int32_t at) { return paragraph.range.mStart < at; });
    // The search gives the first start not below the offset, so it must still be compared: with
    // starts 0, 10 and 25, offset 12 lands on 25 and finds nothing.
    if (found == paragraphs.end() || found->range.mStart != offset)
        return std::nullopt;
    return mLastFound = static_cast<std::size_t>(found - paragraphs.begin());
}

void OBXMLSPParagraphIndex::Build()
{
    mRuns = std::make_unique<OBTxeParagraphRuns>(mText);
    // A paragraph's element follows from its paragraph record at its start.
    std::unordered_map<std::uint16_t, const OBElement*> byFormat;
    for (const OBTxeParagraphRuns::Paragraph& paragraph : mRuns->Paragraphs()) {
        // The text is asked once per format index, at the first paragraph that has it; a null
        // answer would be kept and reused too.
        auto found = byFormat.find(paragraph.formatIndex);
        if (found == byFormat.end())
            found = byFormat.emplace(paragraph.formatIndex, mText.FindElementAt(OBRangeSpec(paragraph.range.mStart)))
                        .first;
        mElements.push_back(found->second);
    }
}
