// Every paragraph of a script text with its element, found in one walk from the start when first asked, so that
// writing the text finds each paragraph's element and each scene's end without looking paragraphs up again.
#pragma once

#include "Common/script-text/scenes/OBSceneRangeSpec.h"

#include <cstdint>
#include <vector>

class OBSPText;

class OBXMLSPParagraphIndex {
public:
    // The text must outlive the index and stay unchanged while it is asked.
    explicit OBXMLSPParagraphIndex(OBSPText& text) : mText(text) {}

    // As OBSceneRangeSpec::ParagraphOf answers.
    OBSceneRangeSpec::Paragraph At(std::int32_t offset);
    // As the text's FindElementAt answers for the offset.
    const OBElement* ElementAt(std::int32_t offset);

private:
    // The paragraph starting at the offset; null when none does.
    const OBSceneRangeSpec::Paragraph* Starting(std::int32_t offset);
    void Build();

    OBSPText& mText;
    bool mBuilt = false;
    std::vector<OBSceneRangeSpec::Paragraph> mParagraphs;
};
