// Every paragraph of a text with the paragraph style sheet of the record at its start, taken from the engine in one
// pass: a walk over the whole text, such as building the scene list, then looks nothing up again for each paragraph.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <vector>

class OBTxeText;

class OBTxeParagraphSheets {
public:
    struct Paragraph {
        // As the text's GetParagraphRange gives it, the mark included.
        OBGenericRange<int> range;
        // As the text's GetStyleSheetID gives it at the paragraph's start.
        std::int32_t paragraphStyleID = 0;
    };

    // From the text as it stands now.
    explicit OBTxeParagraphSheets(OBTxeText& text);

    // In text order; the first starts at 0, each next one where the one before ends, the last maybe empty.
    const std::vector<Paragraph>& Paragraphs() const { return mParagraphs; }

private:
    std::vector<Paragraph> mParagraphs;
};
