// Every paragraph of a script text with its element and style runs, found in one walk from the start when first asked,
// so that writing the text finds each paragraph's element, format and runs and each scene's end without looking
// paragraphs up again.
#pragma once

#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "TxeText/Common/paragraphs/OBTxeParagraphRuns.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class OBSPText;

class OBXMLSPParagraphIndex {
public:
    // The text must outlive the index and stay unchanged while it is asked.
    explicit OBXMLSPParagraphIndex(OBSPText& text);
    ~OBXMLSPParagraphIndex();

    // As OBSceneRangeSpec::ParagraphOf answers.
    OBSceneRangeSpec::Paragraph At(std::int32_t offset);
    // As the text's FindElementAt answers for the offset.
    const OBElement* ElementAt(std::int32_t offset);
    // The paragraph starting at the offset; null when none does.
    const OBTxeParagraphRuns::Paragraph* Starting(std::int32_t offset);
    // The walk the paragraphs come from.
    OBTxeParagraphRuns& Runs();

private:
    // The index of the paragraph starting at the offset; none when no paragraph does.
    std::optional<std::size_t> IndexAt(std::int32_t offset);
    void Build();

    OBSPText& mText;
    std::unique_ptr<OBTxeParagraphRuns> mRuns;
    // By paragraph.
    std::vector<const OBElement*> mElements;
    std::size_t mLastFound = 0;
};
