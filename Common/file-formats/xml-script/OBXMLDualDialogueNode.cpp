/*
 * Writes the two columns of a dual dialogue as one sequence of paragraphs, and on reading cuts the
 * scratch text in two to rebuild them. The file holds no mark for the boundary, so the cut depends
 * on the element types of the paragraphs.
 */
#include "Common/file-formats/xml-script/OBXMLDualDialogueNode.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <span>

namespace {

// The start of the first Character paragraph after the first paragraph; the text's end when there is none.
std::int32_t SecondSpeechStart(OBSPText& text)
{
    const std::int32_t length = text.TextLength();
    // Starting after the first paragraph keeps the left column's own cue from matching. With
    // paragraphs at 0, 5 and 12, the last a Character, the result is 12. The step of at least one
    // character ensures the loop ends even if a paragraph's range does not advance.
    for (std::int32_t start = text.ParagraphRangeAt(0).mEnd; start < length;
         start = std::max(text.ParagraphRangeAt(start).mEnd, start + 1)) {
        if (text.ElementTypeAt(OBRangeSpec(start)) == OBElement::kCharacter)
            return start;
    }
    return length;
}

} // namespace

OBXMLDualDialogueWriter::OBXMLDualDialogueWriter(OBXML& xml, OBSPText& script, OBTxeText& holder, txeMemory item,
                                                 std::int32_t offset)
    : OBXMLSPEmbeddedRefNodeWriter(xml, "DualDialogue", script, holder, offset), mItem(item)
{
}

void OBXMLDualDialogueWriter::Write()
{
    const OBEmbeddedDualDialogue dual(&GetScript(), mItem);
    const std::vector<OBXMLUserDataList> kept = HeldUserData();
    // The span only views the list, which must therefore live until both columns are written.
    const std::span<const OBXMLUserDataList> userData(kept);
    const std::size_t left = WriteText(dual.GetLeftText(), userData);
    // The right column's user data starts at the count returned for the left one. That count is
    // capped at the list's size, since a subspan starting past the end is undefined.
    if (dual.GetRightText().TextLength() > 0)
        WriteText(dual.GetRightText(), userData.subspan(std::min(left, userData.size())));
}

std::unique_ptr<OBEmbeddedRef> OBXMLDualDialogueReader::BuildObject(OBSPText& scratch)
{
    const std::int32_t length = scratch.TextLength();
    const std::int32_t split = SecondSpeechStart(scratch);
    std::unique_ptr<OBTxeText> left = scratch.CopyToNewText(OBRangeSpec(0, split));
    std::unique_ptr<OBTxeText> right;
    if (split < length) {
        right = scratch.CopyToNewText(OBRangeSpec(split, length));
        // The left copy ends right before a Character paragraph, so its last character is the
        // paragraph mark between the columns. Left in, it would give the column an empty last
        // paragraph.
        left->DeleteRange(OBRangeSpec(left->TextLength() - 1, left->TextLength()));
    } else {
        right = std::make_unique<OBTxeText>(nullptr, nullptr);
    }
    return std::make_unique<OBEmbeddedDualDialogue>(GetScriptText(), std::move(left), std::move(right));
}
