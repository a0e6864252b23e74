// Dual dialogue: two consecutive speeches kept in one embedded object and laid out side by side, each column a
// text of its own.
//
// Invariant: both column texts always exist.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <memory>

class OBSPText;
class OBTxeText;

class OBEmbeddedDualDialogue : public OBEmbeddedRef {
public:
    static constexpr std::int32_t kType = 3;
    // Between the two columns.
    static constexpr int kColumnGap = 18;

    // Two empty columns, width and height 0. The owner may be null for an object only stored or read.
    explicit OBEmbeddedDualDialogue(OBSPText* owner);
    // A stored form that is not a dual dialogue's is refused with the corrupted-file error.
    OBEmbeddedDualDialogue(OBSPText* owner, txeMemory item);
    OBEmbeddedDualDialogue(OBSPText* owner, const txeEmbedObject& record);
    // Takes the columns and measures them against the owner's elements.
    OBEmbeddedDualDialogue(OBSPText& owner, std::unique_ptr<OBTxeText> left, std::unique_ptr<OBTxeText> right);
    OBEmbeddedDualDialogue(const OBEmbeddedDualDialogue&) = delete;
    OBEmbeddedDualDialogue& operator=(const OBEmbeddedDualDialogue&) = delete;
    ~OBEmbeddedDualDialogue() override;

    // Read whole or not at all: the type, both columns and the width.
    void ReadFrom(OBIStream& stream) override;
    void WriteTo(OBOStream& stream) const override;
    // The width measured or stored, the height measured (0 when read).
    OBGenericDimension<int> Size(OBGraphics& graphics) const override;
    // Each column laid out and drawn into its half of the rectangle.
    void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const override;

    // From the Character paragraph at the position: the speech it begins and the next speech become one object. An
    // empty or other paragraph, or no second cue within Parentheticals and Dialogue, shows an alert and changes
    // nothing. One undoable step.
    static bool MakeFromCharacter(OBSPText& owner, std::int32_t position);
    // Whether MakeFromCharacter at the position makes one, asking nothing.
    static bool CanMakeFromCharacter(OBSPText& owner, std::int32_t position);
    // The same from speeches a file stored as paragraphs, the first cue's paragraph starting at the position; asks
    // nothing and changes nothing when no two speeches stand there.
    static bool MakeFromExpanded(OBSPText& owner, std::int32_t position);
    // Replaces the block from the first cue to the end by the object, keeping the mark before a following paragraph.
    static void MakeFromRanges(OBSPText& owner, std::int32_t firstCue, std::int32_t secondCue, bool notAtEnd,
                               std::int32_t end);
    // Puts the object's columns back in its place as paragraphs of their elements, the right one only when it holds
    // characters. One undoable step.
    static void Expand(OBSPText& owner, std::int32_t offset);

    // The width between the General element's indents; the height of the taller column laid out at half that
    // width less half the gap. Nothing without an owner.
    void Measure();
    // The cue centred; Parentheticals indented by 18 points on both sides, other paragraphs to the column's edges.
    static void LayOutColumn(OBTxeText& column, OBSPText& owner);
    // The left and right column rectangles of an object drawn into the rectangle, the gap between them.
    static std::pair<OBGenericRect<int>, OBGenericRect<int>> ColumnRects(const OBGenericRect<int>& rect);

    OBTxeText& GetLeftText() const { return *mLeft; }
    OBTxeText& GetRightText() const { return *mRight; }
    std::int32_t GetWidth() const { return mWidth; }

private:
    std::shared_ptr<OBTxeText> mLeft;
    std::shared_ptr<OBTxeText> mRight;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    OBSPText* mOwner;
};
