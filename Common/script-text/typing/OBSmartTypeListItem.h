// One row of the smart type window: the text shown and the letter that chooses it (0 for none).
#pragma once

#include "Core/Common/base/OBNameObject.h"

class OBSmartTypeListItem : public OBNameObject {
public:
    OBSmartTypeListItem() = default;
    explicit OBSmartTypeListItem(std::string name, char key = 0) : OBNameObject(std::move(name)), mKey(key) {}

    char GetKey() const { return mKey; }
    // "[S] Scene Heading" for a row with a letter.
    std::string GetDisplayText() const;

    friend bool operator==(const OBSmartTypeListItem& a, const OBSmartTypeListItem& b)
    {
        return a.GetName() == b.GetName() && a.mKey == b.mKey;
    }

private:
    char mKey = 0;
};
