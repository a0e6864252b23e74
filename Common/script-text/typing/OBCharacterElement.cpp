/*
 * Cuts a cue into name, extension and continued mark by storing offsets into the unchanged text.
 * Parse sets them once, during construction, and the getters and part queries only read them. The
 * name runs from 0 to mNameEnd and the extension from there to mExtensionEnd, so equal offsets
 * mean no extension.
 */
#include "Common/script-text/typing/OBCharacterElement.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBMoreContinued.h"

namespace {

constexpr std::string_view kCharacterBlanks = "\t\r ";

} // namespace

OBCharacterElement::OBCharacterElement(OBSPText& text) : OBTextElement(text)
{
    Parse(text.Data().Data(), text.MoreContinued().ContinuedMarkText());
}

OBCharacterElement::OBCharacterElement(std::string cue, const OBSPTextData::Stored& lists,
                                       const std::string& continuedMark)
    : OBTextElement(std::move(cue))
{
    Parse(lists, continuedMark);
}

void OBCharacterElement::Parse(const OBSPTextData::Stored& lists, const std::string& continuedMark)
{
    std::string upper = mText;
    OBStringUtil::ToUpper(upper);
    const std::int32_t length = Length();
    // The order decides: a cue matching both lists is taken as a name. The offsets a branch leaves
    // out keep their initial 0, which makes the whole cue an extension in the second branch and a
    // mark in the third.
    if (OBOccursInEntry(upper, lists.mSmartTypeCharacters, OBStringUtil::IgnoreCase::Yes)) {
        mNameEnd = mExtensionEnd = mContinuedMarkStart = mContinuedMarkEnd = length;
    } else if (OBOccursInEntry(mText, lists.mSmartTypeExtensions, OBStringUtil::IgnoreCase::No)) {
        mExtensionEnd = mContinuedMarkStart = mContinuedMarkEnd = length;
    } else if (mText == continuedMark) {
        mNameEnd = mExtensionEnd = mContinuedMarkEnd = length;
    } else {
        ParseNameAndExtension(lists, continuedMark);
    }
    if (!HasExtension())
        EndNameAtOpenParenthesis();
}

void OBCharacterElement::ParseNameAndExtension(const OBSPTextData::Stored& lists, const std::string& continuedMark)
{
    // In "ANNA (V.O.) (CONT'D)" with "(CONT'D)" as the mark, the mark spans 12 to 20. A listed
    // "(V.O.)" then ends the name at 5 and the extension at 11.
    mContinuedMarkStart = mContinuedMarkEnd = Length();
    const int mark = continuedMark.empty() ? -1 : OBStringUtil::Find(mText, continuedMark, OBStringUtil::IgnoreCase::No);
    if (mark >= 0)
        mContinuedMarkStart = mark;
    mNameEnd = mExtensionEnd = mContinuedMarkStart;
    for (const OBNameObject& entry : lists.mSmartTypeExtensions) {
        const std::string extension = entry.GetName();
        // The mark may itself be listed as an extension and must not be taken for one.
        if (extension == continuedMark)
            continue;
        if (const int found = OBStringUtil::Find(mText, extension, OBStringUtil::IgnoreCase::No); found >= 0) {
            mNameEnd = found;
            mExtensionEnd = found + static_cast<std::int32_t>(extension.size());
            // The first entry found wins, so the order of the list matters, not the position in
            // the cue.
            return;
        }
    }
}

// Handles extensions that are not listed: "ANNA (on phone) (CONT'D)" starts with both ends at 16,
// then the name ends at 5 and the extension at 15, without the blank before the mark.
void OBCharacterElement::EndNameAtOpenParenthesis()
{
    for (std::int32_t position = 0; position < Length(); ++position) {
        const bool insideMark = position >= mContinuedMarkStart && position < mContinuedMarkEnd;
        if (mText[static_cast<std::size_t>(position)] != '(' || insideMark)
            continue;
        mNameEnd = position;
        while (mExtensionEnd > mNameEnd && mText[static_cast<std::size_t>(mExtensionEnd - 1)] == ' ')
            --mExtensionEnd;
        return;
    }
}

bool OBCharacterElement::IsAtPartEnd(std::int32_t offset) const
{
    // HasExtension comes first because it guarantees that mExtensionEnd is at least 1, which keeps
    // the index valid.
    if (HasExtension() && mText[static_cast<std::size_t>(mExtensionEnd - 1)] == ')')
        return false;
    return offset == mExtensionEnd;
}

std::int32_t OBCharacterElement::PartAt(std::int32_t offset) const
{
    return offset > mNameEnd ? kExtension : kName;
}

std::int32_t OBCharacterElement::NextPart(std::int32_t) const
{
    return kExtension;
}

std::int32_t OBCharacterElement::PartEndWithBlanks(std::int32_t offset) const
{
    if (offset <= mNameEnd)
        return mNameEnd;
    // Reaches up to the mark, past mExtensionEnd, so blanks between the two belong to the
    // extension.
    if (offset <= mContinuedMarkStart)
        return mContinuedMarkStart;
    return Length();
}

std::string OBCharacterElement::NameFromCue(std::string_view cue, bool trimRight)
{
    // Without a "(", find gives npos and substr takes the whole cue.
    std::string name(cue.substr(0, cue.find('(')));
    OBStringUtil::TrimLeft(name, kCharacterBlanks);
    if (trimRight)
        OBStringUtil::TrimRight(name, kCharacterBlanks);
    return name;
}

std::string OBCharacterElement::GetName() const
{
    std::string name = Slice(0, mNameEnd);
    OBStringUtil::Trim(name, kCharacterBlanks);
    OBStringUtil::ToUpper(name);
    return name;
}

std::string OBCharacterElement::GetExtension() const
{
    std::string extension = Slice(mNameEnd, mExtensionEnd);
    OBStringUtil::TrimRight(extension, kCharacterBlanks);
    OBStringUtil::ToUpper(extension);
    return extension;
}
