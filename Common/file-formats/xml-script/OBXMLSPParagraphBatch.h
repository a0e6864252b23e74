// The script paragraphs of one content element read into one insertion. A plain paragraph (characters and fonts,
// nothing else) whose kind was already formatted through the text's editing operations from the same end of the text
// takes the records that paragraph took; every other paragraph is read through the editing operations, and the plain
// ones among them teach their records.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/text/OBTxeAppendedText.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class OBElement;
class OBTxeText;

class OBXMLSPParagraphBatch {
public:
    // What the editing operations make a plain paragraph's formats from: its element, the format it names, and the
    // font of each Text that holds characters.
    struct Kind {
        const OBElement* element = nullptr;
        OBParagraphDesc desc;
        std::vector<OBFontDesc> fonts;
        bool operator==(const Kind& other) const;
    };

    // A plain paragraph as read: its kind, the characters of each Text that has any, and how many Texts it holds.
    struct Plain {
        Kind kind;
        std::vector<std::string> pieces;
        std::int32_t textElements = 0;
    };

    // The text must outlive the batch.
    explicit OBXMLSPParagraphBatch(OBTxeText& text) : mAppended(text) {}

    // Where the next plain paragraph is read, emptied: the lists of the one read before are filled again.
    Plain& EmptyPlain();

    // Appends a plain paragraph of that kind with one piece for each of its fonts when a paragraph of its kind was
    // learnt from the end the text has; false, appending nothing, otherwise.
    bool Append(const Kind& kind, std::span<const std::string> pieces);
    // Before a paragraph is read through the editing operations: puts in what was appended.
    void WillEditParagraph();
    // After it was; a plain one of that kind, whose pieces have these lengths, and which began with a mark at that
    // offset, is learnt. Paragraphs inside it are neither appended nor learnt.
    void DidEditParagraph(const Kind* kind, std::int32_t markStart, const std::vector<std::int32_t>& pieceLengths);
    // Before an element that is no paragraph is read, which may change the text: puts in what was appended.
    void WillReadElement();
    // Puts in what was appended.
    void Flush() { mAppended.Flush(); }

private:
    struct Learnt {
        Kind kind;
        OBTxeAppendedText::Formats formats;
        // Whether each learnt paragraph, by its place in the list, starts from the end this one leaves; found once.
        std::vector<std::optional<bool>> followedBy;
    };
    // Kinds beyond these are read through the editing operations without being learnt, so that a script of ever new
    // fonts does not search a growing list for each paragraph.
    static constexpr std::size_t kMostKinds = 256;

    void RefreshEnd();
    // The places of the learnt paragraphs of the element, in the order learnt; none before one was learnt.
    std::vector<std::size_t>* PlacesOf(const OBElement* element);
    // Whether the learnt paragraph at that place starts from the end of the text.
    bool StartsFromEnd(std::size_t place, const OBTxeAppendedText::EndState& end);
    // The end of the text is taken as the text has it, not as a learnt paragraph left it.
    void ForgetEndFrom() { mEndFrom = nullptr; }

    OBTxeAppendedText mAppended;
    std::optional<OBTxeAppendedText::EndState> mBefore;
    bool mEndChanged = false;
    std::int32_t mEditDepth = 0;
    // Appended paragraphs refer to the formats, so they never move.
    std::deque<Learnt> mLearnt;
    // A paragraph is matched among the learnt ones of its element alone.
    std::vector<std::pair<const OBElement*, std::vector<std::size_t>>> mPlaces;
    // The learnt paragraph appended last while the end of the text is still the one it left; none otherwise.
    Learnt* mEndFrom = nullptr;
    Plain mPlain;
};
