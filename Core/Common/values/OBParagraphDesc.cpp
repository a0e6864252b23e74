/*
 * Pairs each value of a paragraph format with a flag that says whether the value counts. Setters
 * store the value in the base class and raise the flag; streaming handles the base values first
 * and the flags after them. Two kinds of comparison build on the flags: operator== ignores values
 * that neither side has set, while the Same...() methods need both sides set. The free functions
 * at the end build descriptions through the setters, or from a complete spec by copying it and
 * raising every flag.
 */
#include "Core/Common/values/OBParagraphDesc.h"

#include "Core/Common/values/OBDescHelpers.h"
#include "Core/Common/streams/OBNamedField.h"

namespace {

// Style sheets compare by paragraph style alone.
struct ParagraphStyle {
    OBStyleSheetID id;
    // Wrapping the id makes == in the comparison helpers mean SameParagraphStyle() instead of a
    // comparison of the whole id: paragraph style ids 5 and -5 are equal here.
    bool operator==(const ParagraphStyle& other) const { return id.SameParagraphStyle(other.id); }
};

} // namespace

// Raises the flags without touching the values, so whatever the base holds, defaults included, now
// counts.
void OBParagraphDesc::SetAllValid()
{
    mStyleSheetIDValid = mLeftIndentValid = mRightIndentValid = mFirstIndentValid = true;
    mSpaceBeforeValid = mSpacingValid = mLeadingValid = mPageBreakValid = mAlignmentValid = true;
}

void OBParagraphDesc::Read(OBIStream& stream)
{
    // The base fills its values directly, not through the setters, so no flag changes until the
    // flags themselves are read.
    OBParagraphSpec::Read(stream);
    // Keep the order equal to that of Write(), with LeadingValid last, since a stream that goes by
    // position would otherwise mix up the flags.
    stream >> OBField("StyleSheetIDValid", mStyleSheetIDValid) >> OBField("LeftIndentValid", mLeftIndentValid) >>
        OBField("RightIndentValid", mRightIndentValid) >> OBField("FirstIndentValid", mFirstIndentValid) >>
        OBField("SpaceBeforeValid", mSpaceBeforeValid) >> OBField("SpacingValid", mSpacingValid) >>
        OBField("PageBreakValid", mPageBreakValid) >> OBField("AlignmentValid", mAlignmentValid) >>
        OBField("LeadingValid", mLeadingValid);
}

void OBParagraphDesc::Write(OBOStream& stream) const
{
    OBParagraphSpec::Write(stream);
    stream << OBField("StyleSheetIDValid", mStyleSheetIDValid) << OBField("LeftIndentValid", mLeftIndentValid)
           << OBField("RightIndentValid", mRightIndentValid) << OBField("FirstIndentValid", mFirstIndentValid)
           << OBField("SpaceBeforeValid", mSpaceBeforeValid) << OBField("SpacingValid", mSpacingValid)
           << OBField("PageBreakValid", mPageBreakValid) << OBField("AlignmentValid", mAlignmentValid)
           << OBField("LeadingValid", mLeadingValid);
}

// The qualified call is needed: an unqualified one would come back to this override and recurse
// without end. The other setters follow the same pattern.
void OBParagraphDesc::SetStyleSheetID(const OBStyleSheetID& id)
{
    OBParagraphSpec::SetStyleSheetID(id);
    mStyleSheetIDValid = true;
}

void OBParagraphDesc::SetFirstIndent(std::int32_t indent)
{
    OBParagraphSpec::SetFirstIndent(indent);
    mFirstIndentValid = true;
}

void OBParagraphDesc::SetLeftIndent(std::int32_t indent)
{
    OBParagraphSpec::SetLeftIndent(indent);
    mLeftIndentValid = true;
}

void OBParagraphDesc::SetRightIndent(std::int32_t indent)
{
    OBParagraphSpec::SetRightIndent(indent);
    mRightIndentValid = true;
}

void OBParagraphDesc::SetSpaceBefore(std::int32_t space)
{
    OBParagraphSpec::SetSpaceBefore(space);
    mSpaceBeforeValid = true;
}

void OBParagraphDesc::SetSpacing(std::int32_t spacing)
{
    OBParagraphSpec::SetSpacing(spacing);
    mSpacingValid = true;
}

void OBParagraphDesc::SetLeading(std::int32_t leading)
{
    OBParagraphSpec::SetLeading(leading);
    mLeadingValid = true;
}

// The attribute is called NewPage but its flag PageBreakValid; false also counts as a set value.
void OBParagraphDesc::SetNewPage(bool newPage)
{
    OBParagraphSpec::SetNewPage(newPage);
    mPageBreakValid = true;
}

void OBParagraphDesc::SetAlignment(OBAlignment alignment)
{
    OBParagraphSpec::SetAlignment(alignment);
    mAlignmentValid = true;
}

// A value whose flag is clear on both sides plays no part, so left indents of 36 and 72 do not
// differ until their flags are raised. Chained with &&, the comparison stops at the first
// attribute that differs.
bool OBParagraphDesc::operator==(const OBParagraphDesc& o) const
{
    return OBEqualWhereValid(mStyleSheetIDValid, o.mStyleSheetIDValid, ParagraphStyle{GetStyleSheetID()},
                           ParagraphStyle{o.GetStyleSheetID()}) &&
           OBEqualWhereValid(mLeftIndentValid, o.mLeftIndentValid, GetLeftIndent(), o.GetLeftIndent()) &&
           OBEqualWhereValid(mRightIndentValid, o.mRightIndentValid, GetRightIndent(), o.GetRightIndent()) &&
           OBEqualWhereValid(mFirstIndentValid, o.mFirstIndentValid, GetFirstIndent(), o.GetFirstIndent()) &&
           OBEqualWhereValid(mSpaceBeforeValid, o.mSpaceBeforeValid, GetSpaceBefore(), o.GetSpaceBefore()) &&
           OBEqualWhereValid(mSpacingValid, o.mSpacingValid, GetSpacing(), o.GetSpacing()) &&
           OBEqualWhereValid(mLeadingValid, o.mLeadingValid, GetLeading(), o.GetLeading()) &&
           OBEqualWhereValid(mPageBreakValid, o.mPageBreakValid, GetNewPage(), o.GetNewPage()) &&
           OBEqualWhereValid(mAlignmentValid, o.mAlignmentValid, GetAlignment(), o.GetAlignment());
}

// An attribute that is unset on both sides gives false here, though operator== lets it pass. Two
// empty descriptions are thus equal while every Same...() method answers false.
bool OBParagraphDesc::SameStyleSheetID(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mStyleSheetIDValid, o.mStyleSheetIDValid, ParagraphStyle{GetStyleSheetID()},
                             ParagraphStyle{o.GetStyleSheetID()});
}

bool OBParagraphDesc::SameFirstIndent(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mFirstIndentValid, o.mFirstIndentValid, GetFirstIndent(), o.GetFirstIndent());
}

bool OBParagraphDesc::SameLeftIndent(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mLeftIndentValid, o.mLeftIndentValid, GetLeftIndent(), o.GetLeftIndent());
}

bool OBParagraphDesc::SameRightIndent(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mRightIndentValid, o.mRightIndentValid, GetRightIndent(), o.GetRightIndent());
}

bool OBParagraphDesc::SameSpaceBefore(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mSpaceBeforeValid, o.mSpaceBeforeValid, GetSpaceBefore(), o.GetSpaceBefore());
}

bool OBParagraphDesc::SameSpacing(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mSpacingValid, o.mSpacingValid, GetSpacing(), o.GetSpacing());
}

bool OBParagraphDesc::SameLeading(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mLeadingValid, o.mLeadingValid, GetLeading(), o.GetLeading());
}

bool OBParagraphDesc::SameNewPage(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mPageBreakValid, o.mPageBreakValid, GetNewPage(), o.GetNewPage());
}

bool OBParagraphDesc::SameAlignment(const OBParagraphDesc& o) const
{
    return OBBothValidAndEqual(mAlignmentValid, o.mAlignmentValid, GetAlignment(), o.GetAlignment());
}

OBParagraphDesc OBParagraphDescFromSpec(const OBParagraphSpec& spec)
{
    OBParagraphDesc desc;
    // Assigning through the base reference copies the spec part alone and bypasses the setters, so
    // the flags stay clear until SetAllValid().
    static_cast<OBParagraphSpec&>(desc) = spec;
    desc.SetAllValid();
    return desc;
}

OBParagraphDesc OBParagraphDescFirstIndent(std::int32_t indent)
{
    // Going through the setter sets value and flag together.
    return OBDescWith(&OBParagraphDesc::SetFirstIndent, indent);
}

OBParagraphDesc OBParagraphDescLeftIndent(std::int32_t indent)
{
    return OBDescWith(&OBParagraphDesc::SetLeftIndent, indent);
}

OBParagraphDesc OBParagraphDescRightIndent(std::int32_t indent)
{
    return OBDescWith(&OBParagraphDesc::SetRightIndent, indent);
}

OBParagraphDesc OBParagraphDescIndents(std::int32_t first, std::int32_t left, std::int32_t right)
{
    // Three flags end up set. All arguments have the same type, so a swapped order still compiles:
    // it is first, left, right.
    OBParagraphDesc desc = OBParagraphDescFirstIndent(first);
    desc.SetLeftIndent(left);
    desc.SetRightIndent(right);
    return desc;
}

OBParagraphDesc OBParagraphDescSpaceBefore(std::int32_t space)
{
    return OBDescWith(&OBParagraphDesc::SetSpaceBefore, space);
}

OBParagraphDesc OBParagraphDescSpacing(std::int32_t spacing)
{
    return OBDescWith(&OBParagraphDesc::SetSpacing, spacing);
}

OBParagraphDesc OBParagraphDescLeading(std::int32_t leading)
{
    return OBDescWith(&OBParagraphDesc::SetLeading, leading);
}

OBParagraphDesc OBParagraphDescNewPage(bool newPage)
{
    return OBDescWith(&OBParagraphDesc::SetNewPage, newPage);
}

OBParagraphDesc OBParagraphDescAlignment(OBAlignment alignment)
{
    return OBDescWith(&OBParagraphDesc::SetAlignment, alignment);
}
