/*
 * Builds, copies and streams the data of one script paragraph and tells whether there is any. Read
 * and Write depend on naming the same fields in the same order, and a field added to them belongs
 * in IsEmpty too, or a run holding nothing else would be dropped when the script is saved.
 */
#include "Common/script-text/OBSPParagraphRun.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <utility>

// The summary and the colour index are not parameters; they start as empty and -1.
OBSPParagraphRun::OBSPParagraphRun(OBGenericRange<std::int32_t> range, std::string number, std::string label,
                                   std::string bookmark, std::int32_t value, std::string sceneTitle,
                                   std::int32_t transientValue)
    : mNumber(std::move(number)), mLabel(std::move(label)), mSceneTitle(std::move(sceneTitle)),
      mBookmark(std::move(bookmark)), mValue(value), mTransientValue(transientValue)
{
    SetRange(range);
}

void OBSPParagraphRun::AssignFrom(const OBAbstractParagraphRun& source)
{
    *this = dynamic_cast<const OBSPParagraphRun&>(source);
}

// The transient value is not in the stream and keeps what it had.
void OBSPParagraphRun::Read(OBIStream& stream)
{
    OBGenericRange<std::int32_t> range = OBGenericRange<std::int32_t>::None();
    stream.ReadPair(range);
    stream.ReadString(mNumber);
    stream.ReadString(mLabel);
    stream.ReadString(mBookmark);
    stream.ReadLong(mValue);
    stream.ReadString(mSceneSummary);
    stream.ReadString(mSceneTitle);
    stream.ReadLong(mColorIndex);
    SetRange(range);
}

void OBSPParagraphRun::Write(OBOStream& stream) const
{
    stream.WritePair(GetRange());
    stream.WriteString(mNumber);
    stream.WriteString(mLabel);
    stream.WriteString(mBookmark);
    stream.WriteLong(mValue);
    stream.WriteString(mSceneSummary);
    stream.WriteString(mSceneTitle);
    stream.WriteLong(mColorIndex);
}

bool OBSPParagraphRun::IsEmpty() const
{
    // Colour index 0 counts as data, since -1 is the unset value.
    return mNumber.empty() && mLabel.empty() && mSceneTitle.empty() && mSceneSummary.empty() && mBookmark.empty() &&
           mColorIndex == -1 && mValue == 0 && GetUserData()->empty() &&
           mBlockUserData.empty();
}
