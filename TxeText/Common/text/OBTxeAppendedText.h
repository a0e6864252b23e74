// Paragraphs appended to the end of a text in few insertions. A paragraph formatted once through the text's editing
// operations teaches the records they gave it; a later paragraph that the same operations would format from the same
// end of the text takes those records without running them.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class OBTxeText;

class OBTxeAppendedText {
public:
    // What formatting a paragraph appended at the end of the text starts from: the records of the last character and
    // of the last paragraph, and the insertion style.
    struct EndState {
        txeStyleRecord style{};
        txeParRecord paragraph{};
        txeStyleRecord insertion{};
        bool operator==(const EndState& other) const;
    };
    // The records of a paragraph that began with a mark: the mark's, each of its pieces', its own, and the end state
    // before and after it.
    struct Formats {
        EndState before;
        txeStyleRecord mark{};
        std::vector<txeStyleRecord> pieces;
        txeParRecord paragraph{};
        EndState after;
    };

    // The text must outlive this object.
    explicit OBTxeAppendedText(OBTxeText& text);
    ~OBTxeAppendedText();
    OBTxeAppendedText(const OBTxeAppendedText&) = delete;
    OBTxeAppendedText& operator=(const OBTxeAppendedText&) = delete;

    // The end of the text with what was appended; none for an empty text, or one ending in no insertion style.
    const std::optional<EndState>& End() const { return mEnd; }
    // Appends a mark, then the pieces, formatted as the formats say; they must start from End() and live until the
    // flush, which comes by itself once much is appended.
    void Append(const Formats& formats, std::span<const std::string> pieces);
    // Inserts everything appended into the text; the text's change is reported once.
    void Flush();

    // After the text was edited, with nothing appended left unflushed: takes the end of the text as it now stands.
    void ReadEndOfText();
    // The same after the editing operations read a paragraph that began with a mark at that offset and holds pieces
    // of these lengths, from the end state before it; and the records they gave it. None when the paragraph before
    // changed or a piece spans several style runs.
    std::optional<Formats> LearnLastParagraph(const std::optional<EndState>& before, std::int32_t markStart,
                                              const std::vector<std::int32_t>& pieceLengths);

private:
    struct Pending;

    EndState ReadEnd() const;

    OBTxeText& mText;
    std::optional<EndState> mEnd;
    std::unique_ptr<Pending> mPending;
};
