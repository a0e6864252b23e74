// A partial paragraph format: the attributes whose flag is set are the ones it changes.
#pragma once

#include "Core/Common/values/OBParagraphSpec.h"

// Every setter also marks its attribute valid.
class OBParagraphDesc : public OBParagraphSpec {
public:
    // Nothing valid.
    OBParagraphDesc() = default;

    // The paragraph spec's fields, then the flags (in an order of their own).
    void Read(OBIStream& stream) override;
    // Values are written whether or not their flag is set, so the set of fields is the same for
    // every description.
    void Write(OBOStream& stream) const override;

    // Overrides a virtual of the base, so a call through an OBParagraphSpec reference raises the
    // flag too.
    void SetStyleSheetID(const OBStyleSheetID& id) override;
    void SetFirstIndent(std::int32_t indent) override;
    void SetLeftIndent(std::int32_t indent) override;
    void SetRightIndent(std::int32_t indent) override;
    void SetSpaceBefore(std::int32_t space) override;
    void SetSpacing(std::int32_t spacing) override;
    void SetLeading(std::int32_t leading) override;
    void SetNewPage(bool newPage) override;
    void SetAlignment(OBAlignment alignment) override;

    // Equal flags, and equal values where set (style sheets by paragraph style).
    virtual bool operator==(const OBParagraphDesc& other) const;
    // Goes through the virtual operator==, so a subclass that overrides that one gets a matching
    // != as well.
    virtual bool operator!=(const OBParagraphDesc& other) const { return !(*this == other); }

    // Both set and equal: how the formats of several paragraphs are merged.
    bool SameStyleSheetID(const OBParagraphDesc& other) const;
    // False when either side has its flag clear, even if the stored indents are equal.
    bool SameFirstIndent(const OBParagraphDesc& other) const;
    bool SameLeftIndent(const OBParagraphDesc& other) const;
    bool SameRightIndent(const OBParagraphDesc& other) const;
    bool SameSpaceBefore(const OBParagraphDesc& other) const;
    bool SameSpacing(const OBParagraphDesc& other) const;
    bool SameLeading(const OBParagraphDesc& other) const;
    bool SameNewPage(const OBParagraphDesc& other) const;
    bool SameAlignment(const OBParagraphDesc& other) const;

    // Ask the flag before relying on the matching getter: the base returns its stored value either
    // way, such as a right indent of 612 on a fresh description.
    bool IsStyleSheetIDValid() const { return mStyleSheetIDValid; }
    bool IsLeftIndentValid() const { return mLeftIndentValid; }
    bool IsRightIndentValid() const { return mRightIndentValid; }
    bool IsFirstIndentValid() const { return mFirstIndentValid; }
    bool IsSpaceBeforeValid() const { return mSpaceBeforeValid; }
    bool IsSpacingValid() const { return mSpacingValid; }
    bool IsLeadingValid() const { return mLeadingValid; }
    bool IsPageBreakValid() const { return mPageBreakValid; }
    bool IsAlignmentValid() const { return mAlignmentValid; }
    // These change the flag alone. Clearing it keeps the value, so raising it again brings the old
    // value back; raising it without a prior setter call makes the default count.
    void SetStyleSheetIDValid(bool valid) { mStyleSheetIDValid = valid; }
    void SetLeftIndentValid(bool valid) { mLeftIndentValid = valid; }
    void SetRightIndentValid(bool valid) { mRightIndentValid = valid; }
    void SetFirstIndentValid(bool valid) { mFirstIndentValid = valid; }
    void SetSpaceBeforeValid(bool valid) { mSpaceBeforeValid = valid; }
    void SetSpacingValid(bool valid) { mSpacingValid = valid; }
    void SetLeadingValid(bool valid) { mLeadingValid = valid; }
    void SetPageBreakValid(bool valid) { mPageBreakValid = valid; }
    void SetAlignmentValid(bool valid) { mAlignmentValid = valid; }
    void SetAllValid();

private:
    // The defaulted constructor relies on these initialisers to start with nothing valid. A new
    // attribute needs its flag in SetAllValid(), Read(), Write() and operator== as well.
    bool mStyleSheetIDValid = false;
    bool mLeftIndentValid = false;
    bool mRightIndentValid = false;
    bool mFirstIndentValid = false;
    bool mSpaceBeforeValid = false;
    bool mSpacingValid = false;
    bool mLeadingValid = false;
    bool mPageBreakValid = false;
    bool mAlignmentValid = false;
};

// Descriptions that change one attribute, or all of them.
OBParagraphDesc OBParagraphDescFromSpec(const OBParagraphSpec& spec);
// Sets one flag and leaves the other eight clear, so the left and right indents stay open.
OBParagraphDesc OBParagraphDescFirstIndent(std::int32_t indent);
OBParagraphDesc OBParagraphDescLeftIndent(std::int32_t indent);
OBParagraphDesc OBParagraphDescRightIndent(std::int32_t indent);
OBParagraphDesc OBParagraphDescIndents(std::int32_t first, std::int32_t left, std::int32_t right);
OBParagraphDesc OBParagraphDescSpaceBefore(std::int32_t space);
OBParagraphDesc OBParagraphDescSpacing(std::int32_t spacing);
OBParagraphDesc OBParagraphDescLeading(std::int32_t leading);
// Passing false still sets the flag: it describes a paragraph without a page break, not one whose
// break is left open.
OBParagraphDesc OBParagraphDescNewPage(bool newPage);
OBParagraphDesc OBParagraphDescAlignment(OBAlignment alignment);
