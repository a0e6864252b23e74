// Every paragraph of a text with its characters and the style runs in it, taken from the engine in one pass, for a
// writer that walks the whole text in order: it asks the engine nothing again for each paragraph, and works out each
// paragraph format once for the paragraphs that share it.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class OBTxeText;

class OBTxeParagraphRuns {
public:
    // A style run clipped to its paragraph without the mark.
    struct StyleRun {
        OBGenericRange<int> range;
        // Runs of one style record have one font.
        std::uint16_t styleIndex = 0;
        // It stands for an embedded object.
        bool embedded = false;
    };

    struct Paragraph {
        OBGenericRange<int> range;
        // As OBParagraphRangeSpec's kWithoutMark gives it.
        OBGenericRange<int> withoutMark;
        // The paragraph record at its start, and whether that record holds throughout.
        std::uint16_t formatIndex = 0;
        bool oneFormat = true;
        // Its style runs, none when it is empty without its mark.
        std::size_t firstRun = 0;
        std::size_t runCount = 0;
    };

    // The text must outlive this object and stay unchanged while it lives.
    explicit OBTxeParagraphRuns(OBTxeText& text);

    // In text order; the first starts at 0, each next one where the one before ends.
    const std::vector<Paragraph>& Paragraphs() const { return mParagraphs; }
    std::span<const StyleRun> RunsOf(const Paragraph& paragraph) const;
    // The characters of a range within the text.
    std::string_view Characters(const OBGenericRange<int>& range) const;
    // As the text's GetParagraphDesc gives it for the paragraph without its mark.
    OBParagraphDesc FormatOf(const Paragraph& paragraph);

private:
    OBTxeText& mText;
    std::string mCharacters;
    std::vector<StyleRun> mRuns;
    std::vector<Paragraph> mParagraphs;
    // By paragraph record, style record at the start and whether that style holds throughout: all a format depends on.
    std::unordered_map<std::uint64_t, OBParagraphDesc> mFormats;
};
