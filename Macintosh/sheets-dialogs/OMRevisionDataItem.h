// A row of the revisions sheet: the set at a place in the working list, and the order of rows.
#pragma once

#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "platform/framework/LComparator.h"

#include <cstdint>

class OMRevisionDataItem : public LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kCheckBoxProperty = FourCC("cbox");

    // The manager must outlive the row.
    OMRevisionDataItem(OBRevisionMgr& revisions, std::int32_t position) : mRevisions(revisions), mPosition(position) {}

    OBRevisionObject& Revision() const { return mRevisions.GetRevisions().at(static_cast<std::size_t>(mPosition)); }
    std::int32_t Position() const { return mPosition; }

    // 'name' is the set's name; 'cbox' always shows checked.
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;

private:
    OBRevisionMgr& mRevisions;
    std::int32_t mPosition;
};

// By place in the list; no row matches a key.
class OMRevisionComparator : public LComparator {
public:
    SInt32 Compare(const void* item1, const void* item2) const override;
    SInt32 CompareToKey(const void* /*item*/, const void* /*key*/) const override { return 0; }
};
