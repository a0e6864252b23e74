// The paragraphs of a text whose paragraph style sheet a filter takes, found from the engine's paragraph runs: a walk
// over the whole text, such as building the scene list, reads only the paragraphs it wants and looks nothing up again
// for each of them.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <functional>
#include <vector>

class OBTxeText;
struct txeDocument;

class OBTxeParagraphSheets {
public:
    struct Paragraph {
        // As the text's GetParagraphRange gives it, the mark included.
        OBGenericRange<int> range;
        // As the text's GetStyleSheetID gives it at the paragraph's start.
        std::int32_t paragraphStyleID = 0;
    };

    // From the text as it stands now; the filter is asked once for each paragraph record the text holds.
    OBTxeParagraphSheets(OBTxeText& text, const std::function<bool(std::int32_t paragraphStyleID)>& takes);

    // In text order, the last maybe the empty one that follows the text's last mark.
    const std::vector<Paragraph>& Paragraphs() const { return mParagraphs; }

private:
    void AddParagraphsStartingIn(txeDocument* document, std::int32_t from, std::int32_t to, std::int32_t sheet);

    std::vector<Paragraph> mParagraphs;
};
