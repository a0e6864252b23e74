// The data a text keeps for one paragraph as such, over the paragraph's character range.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <memory>

// Where an offset lands once the characters of the range are removed: inside the range (its end included) it
// goes to the range's start.
std::int32_t MapPositionThroughDeletion(std::int32_t offset, OBGenericRange<std::int32_t> removed);

class OBAbstractParagraphRun {
public:
    virtual ~OBAbstractParagraphRun() = 0;

    // Tells the kept user data of a change at the offset when the offset lies within the range, ends included;
    // user data shared with copies of the run is copied first, so that the copies keep it as it was.
    virtual void TextChanged(std::int32_t delta, std::int32_t offset);
    // The range, sharing the user data; kinds with fields of their own throw std::bad_cast for another kind.
    virtual void AssignFrom(const OBAbstractParagraphRun& source);

    // Unset for a new run; end exclusive. A run whose end is not past its start is empty.
    OBGenericRange<std::int32_t> GetRange() const { return mRange; }
    void SetRange(OBGenericRange<std::int32_t> range) { mRange = range; }
    bool IsEmptyRange() const { return mRange.IsEmpty(); }
    // A run with characters, all of them inside the range.
    bool IsWithin(OBGenericRange<std::int32_t> range) const;
    // Whether the run ends beyond the offset; an empty run counts as ending after its own start.
    bool EndsAfter(std::int32_t offset) const;
    void Shift(std::int32_t delta) { mRange = {mRange.mStart + delta, mRange.mEnd + delta}; }
    bool operator==(const OBAbstractParagraphRun& other) const { return mRange == other.mRange; }

    // Shared by copies of the run until an edit of the text changes it.
    const std::shared_ptr<OBXMLUserDataList>& GetUserData() const { return mUserData; }
    // A list of the run's own, leaving copies made before with the list they had.
    void SetUserData(OBXMLUserDataList list) { mUserData = std::make_shared<OBXMLUserDataList>(std::move(list)); }

protected:
    OBAbstractParagraphRun() = default;
    OBAbstractParagraphRun(const OBAbstractParagraphRun&) = default;
    OBAbstractParagraphRun& operator=(const OBAbstractParagraphRun&) = default;

private:
    bool IsUserDataShared() const;

    OBGenericRange<std::int32_t> mRange = OBGenericRange<std::int32_t>::None();
    std::shared_ptr<OBXMLUserDataList> mUserData = std::make_shared<OBXMLUserDataList>();
};
