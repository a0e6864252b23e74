// A pop-up menu tied to an edit field of its window: choosing an item copies the item's text into the field, all of
// it selected, and is told to the listeners even when the item was already chosen.
#pragma once

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

#include <string>
#include <vector>

class OMPopupWithEntry : public LPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("popE");

    using LPopupButton::LPopupButton;

    void SetEntryFieldID(PaneIDT id) { mEntryFieldID = id; }
    PaneIDT GetEntryFieldID() const { return mEntryFieldID; }
    // Each becomes an item, cut to 255 bytes, after those the menu has.
    void AppendEntries(const std::vector<std::string>& entries);

protected:
    // Without a field to fill (no field ID, or none found), the choice is ignored.
    void HotSpotResult(SInt32 item) override;

private:
    PaneIDT mEntryFieldID = 0;
};
