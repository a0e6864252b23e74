/*
 * Stores, copies, streams and compares an element's data and works out its type from its name on
 * demand. A cache pointer at OBElementType::Invalid() means not resolved yet: changing a name,
 * reading and assigning put it back there, and the const getters fill it at the next query. The
 * type objects are shared, so the caches own nothing and are compared by address. Display names,
 * style names and Tab targets all start from GetType.
 */
#include "Common/elements/OBElement.h"

#include "Common/elements/OBElementDisplayNames.h"
#include "Common/elements/OBElementType.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <string_view>

namespace {

// A Tab key name that stands for none, which the writer fills in like an empty one.
constexpr std::string_view kPlaceholderTabKey = "dummy";

} // namespace

OBElement::OBElement()
    : mFontSpec(OBFontSpec::DefaultFontName(), 12, 0, OBColor::Black(), OBColor::White(), 0, 0),
      mType(&OBElementType::Invalid()),
      mPaginateAsType(&OBElementType::Invalid())
{
}

// Default construction comes first because assignment leaves the Tab key name alone; in a copy it
// is therefore empty.
OBElement::OBElement(const OBElement& other) : OBElement()
{
    *this = other;
}

OBElement& OBElement::operator=(const OBElement& other)
{
    OBNameObject::operator=(other);
    mFontSpec = other.mFontSpec;
    mParagraphSpec = other.mParagraphSpec;
    mShortcut = other.mShortcut;
    mReturnKey = other.mReturnKey;
    mPaginateAs = other.mPaginateAs;
    // The name came in through the base class and not through SetName, so the caches still
    // describe the old names.
    ResetTypeCaches();
    return *this;
}

const OBElement& OBElement::NullElement()
{
    static const OBElement nullElement;
    return nullElement;
}

void OBElement::Read(OBIStream& stream)
{
    // The order must be that of Write, field by field.
    OBNameObject::Read(stream);
    stream.ReadObject(mFontSpec);
    stream.ReadObject(mParagraphSpec);
    stream.ReadString(mReturnKey);
    stream.ReadString(mPaginateAs);
    stream.ReadString(mShortcut);
    stream.ReadString(mTabKey);
    ResetTypeCaches();
}

void OBElement::Write(OBOStream& stream) const
{
    // Filled before writing, and the element keeps the result although the method is const. An
    // element named "Action" gets the display text of Character.
    if (mTabKey.empty() || mTabKey == kPlaceholderTabKey)
        mTabKey = GetType().TabTargetName();
    OBNameObject::Write(stream);
    stream.WriteObject(mFontSpec);
    stream.WriteObject(mParagraphSpec);
    stream.WriteString(mReturnKey);
    stream.WriteString(mPaginateAs);
    stream.WriteString(mShortcut);
    stream.WriteString(mTabKey);
}

void OBElement::SetName(const std::string& name)
{
    OBNameObject::SetName(name);
    mType = &OBElementType::Invalid();
}

void OBElement::SetPaginateAs(const std::string& name)
{
    mPaginateAs = name;
    mPaginateAsType = &OBElementType::Invalid();
}

const OBElement::OBElementType& OBElement::GetType() const
{
    // A name that is not built in, the empty one included, becomes user-defined, so the answer is
    // never Invalid.
    if (mType == &OBElementType::Invalid()) {
        const OBElementType* builtIn = OBElementType::FindBuiltIn(GetName());
        mType = builtIn != nullptr ? builtIn : &OBElementType::UserDefined();
    }
    return *mType;
}

std::int32_t OBElement::GetTypeCode(const OBElement* element)
{
    return element == nullptr ? kInvalidType : element->GetType().GetCode();
}

std::int32_t OBElement::GetPaginateAsTypeCode() const
{
    // A "Shot" that paginates as "Scene Heading" answers 3, not 9. A name that is not built in
    // leaves the cache unresolved, and the element's own type fills it below.
    if (!mPaginateAs.empty() && mPaginateAsType == &OBElementType::Invalid()) {
        if (const OBElementType* builtIn = OBElementType::FindBuiltIn(mPaginateAs))
            mPaginateAsType = builtIn;
    }
    if (mPaginateAsType == &OBElementType::Invalid())
        mPaginateAsType = &GetType();
    return mPaginateAsType->GetCode();
}

std::int32_t OBElement::TabTarget(bool shiftDown, bool paragraphEmpty) const
{
    return GetType().TabTarget(shiftDown, paragraphEmpty);
}

std::string OBElement::GetDisplayName() const
{
    const std::int32_t code = GetType().GetCode();
    // Works because codes and string entries run in the same order without gaps: Dialogue, code 7,
    // gives 22 + 7 - 2 = 27.
    if (code >= kGeneral && code <= kTransition)
        return OBElementDisplayNames::Get(OBElementDisplayNames::kGeneral + code - kGeneral);
    return GetName();
}

std::string OBElement::GetRTFStyleName() const
{
    const std::int32_t code = GetType().GetCode();
    // General has no style name entry, so it falls through to its own name in capitals.
    // Transition, code 8, gives 33 + 8 - 3 = 38.
    if (code >= kSceneHeading && code <= kTransition)
        return OBElementDisplayNames::Get(OBElementDisplayNames::kSceneHeadingStyleName + code - kSceneHeading);
    std::string name = GetName();
    OBStringUtil::ToUpper(name);
    return name;
}

bool OBElement::operator==(const OBElement& other) const
{
    // The paragraph formats are compared field by field because the style sheet ids need only
    // share the paragraph style.
    const OBStyleSheetID& styleSheet = mParagraphSpec.GetStyleSheetID();
    const OBParagraphSpec& o = other.mParagraphSpec;
    return OBStringUtil::EqualNoCase(GetName(), other.GetName()) && mFontSpec == other.mFontSpec &&
           styleSheet.SameParagraphStyle(o.GetStyleSheetID()) &&
           mParagraphSpec.GetFirstIndent() == o.GetFirstIndent() &&
           mParagraphSpec.GetLeftIndent() == o.GetLeftIndent() &&
           mParagraphSpec.GetRightIndent() == o.GetRightIndent() &&
           mParagraphSpec.GetSpaceBefore() == o.GetSpaceBefore() && mParagraphSpec.GetSpacing() == o.GetSpacing() &&
           mParagraphSpec.GetLeading() == o.GetLeading() && mParagraphSpec.GetNewPage() == o.GetNewPage() &&
           mParagraphSpec.GetAlignment() == o.GetAlignment() && mShortcut == other.mShortcut &&
           mReturnKey == other.mReturnKey && mPaginateAs == other.mPaginateAs;
}

void OBElement::ResetTypeCaches()
{
    mType = &OBElementType::Invalid();
    mPaginateAsType = &OBElementType::Invalid();
}
