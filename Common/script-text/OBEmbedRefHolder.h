// The script notes of a range, copied out with the offsets they stood at, so that they can be put back after the
// range's characters are replaced.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <cstdint>
#include <memory>
#include <vector>

class OBTxeText;

struct OBEmbedRefHolder {
    std::unique_ptr<OBEmbeddedRef> mObject;
    std::int32_t mOffset = 0;
};

using OBEmbedRefHolderVector = std::vector<OBEmbedRefHolder>;

// The range's first offset is looked at even when the range is empty.
OBEmbedRefHolderVector CollectEmbedRefHolders(OBTxeText& text, const OBGenericRange<int>& range);
