#include "Common/file-formats/xml-script/OBXMLSPParagraphIndex.h"

#include "Common/script-text/OBSPText.h"

#include <algorithm>

// Writers ask at paragraph starts; any other offset is looked up in the text.
OBSceneRangeSpec::Paragraph OBXMLSPParagraphIndex::At(std::int32_t offset)
{
    const OBSceneRangeSpec::Paragraph* found = Starting(offset);
    return found != nullptr ? *found : OBSceneRangeSpec::ParagraphOf(mText, offset);
}

const OBElement* OBXMLSPParagraphIndex::ElementAt(std::int32_t offset)
{
    const OBSceneRangeSpec::Paragraph* found = Starting(offset);
    return found != nullptr ? found->element : mText.FindElementAt(OBRangeSpec(offset));
}

const OBSceneRangeSpec::Paragraph* OBXMLSPParagraphIndex::Starting(std::int32_t offset)
{
    if (!mBuilt)
        Build();
    const auto found =
        std::lower_bound(mParagraphs.begin(), mParagraphs.end(), offset,
                         [](const auto& paragraph, std::int32_t at) { return paragraph.range.mStart < at; });
    return found != mParagraphs.end() && found->range.mStart == offset ? &*found : nullptr;
}

void OBXMLSPParagraphIndex::Build()
{
    mBuilt = true;
    const std::int32_t end = mText.GetDocumentRange().mEnd;
    for (std::int32_t offset = 0;;) {
        mParagraphs.push_back(OBSceneRangeSpec::ParagraphOf(mText, offset));
        const OBGenericRange<int> paragraph = mParagraphs.back().range;
        if (paragraph.mEnd >= end || paragraph.mEnd <= offset)
            return;
        offset = paragraph.mEnd;
    }
}
