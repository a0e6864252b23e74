// The clipboard over the system clipboard, and the conversions between memory objects and handles
// that drag and drop use as well.
#pragma once

#include "Core/Common/base/OBClipboard.h"
#include "platform/toolbox/MacMemory.h"

// A new handle holding a copy of the buffer's bytes; the caller disposes of it.
Handle OMHandleFromMemObject(const OBMemObject& data);
// A new memory object holding a copy of the handle's bytes, positioned at 0.
std::unique_ptr<OBMemObject> OMMemObjectFromHandle(Handle handle);

class OMClipboard : public OBClipboardImp {
public:
    bool HasData(const OBFourCharCode& type) override;
    void SetData(const OBFourCharCode& type, OBMemObject& data) override;
    std::unique_ptr<OBMemObject> GetData(const OBFourCharCode& type) override;
    void Clear() override;
};
