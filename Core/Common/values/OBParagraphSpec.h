// The complete paragraph format: element style, indents, spacing, leading, alignment, page break.
#pragma once

#include "Core/Common/values/OBStyleSheetID.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <array>
#include <cstdint>
#include <string_view>

// Values other than these may come from files and are kept as they are.
enum class OBAlignment : std::int32_t { Left = 0, Center, Right, Full, ForceLeft, ForceRight };

// The words of the XML document format, indexed by alignment value.
inline constexpr std::array<std::string_view, 6> kOBAlignmentWords = {
    "Left", "Center", "Right", "Full", "ForceLeft", "ForceRight"};

// Lengths are in points (1/72 inch).
class OBParagraphSpec : public OBStreamObject {
public:
    // A right indent of 8.5 inches; everything else 0 and left-aligned.
    OBParagraphSpec() = default;

    // The right indent travels under the key "SpaceAfter"; a declined field keeps its value.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    virtual void SetStyleSheetID(const OBStyleSheetID& id) { mStyleSheetID = id; }
    virtual void SetFirstIndent(std::int32_t indent) { mFirstIndent = indent; }
    virtual void SetLeftIndent(std::int32_t indent) { mLeftIndent = indent; }
    virtual void SetRightIndent(std::int32_t indent) { mRightIndent = indent; }
    virtual void SetSpaceBefore(std::int32_t space) { mSpaceBefore = space; }
    virtual void SetSpacing(std::int32_t spacing) { mSpacing = spacing; }
    virtual void SetLeading(std::int32_t leading) { mLeading = leading; }
    virtual void SetNewPage(bool newPage) { mNewPage = newPage; }
    virtual void SetAlignment(OBAlignment alignment) { mAlignment = alignment; }

    OBStyleSheetID GetStyleSheetID() const { return mStyleSheetID; }
    std::int32_t GetFirstIndent() const { return mFirstIndent; }
    std::int32_t GetLeftIndent() const { return mLeftIndent; }
    std::int32_t GetRightIndent() const { return mRightIndent; }
    std::int32_t GetSpaceBefore() const { return mSpaceBefore; }
    std::int32_t GetSpacing() const { return mSpacing; }
    std::int32_t GetLeading() const { return mLeading; }
    bool GetNewPage() const { return mNewPage; }
    OBAlignment GetAlignment() const { return mAlignment; }

    static constexpr std::int32_t kDefaultRightIndent = 612;

private:
    OBStyleSheetID mStyleSheetID;
    std::int32_t mFirstIndent = 0;
    std::int32_t mLeftIndent = 0;
    std::int32_t mRightIndent = kDefaultRightIndent;
    std::int32_t mSpaceBefore = 0;
    std::int32_t mSpacing = 0;
    std::int32_t mLeading = 0;
    bool mNewPage = false;
    OBAlignment mAlignment = OBAlignment::Left;
};
