/*
 * Moves typed data between memory objects and the system clipboard, with a toolbox handle as the
 * carrier each way. Storing copies the object into a temporary handle and passes that to the
 * framework's clipboard. Fetching offers the clipboard an empty handle and then copies out
 * whatever it holds.
 */
#include "Core/Macintosh/base/OMClipboard.h"

#include "Core/Common/streams/OBMemObject.h"
#include "platform/framework/LClipboard.h"

#include <cstring>

namespace {

[[maybe_unused]] const auto* sInstalledClipboard = new OMClipboard;

// Owns a handle for the length of one call.
struct HandleHolder {
    Handle handle;
    ~HandleHolder() { DisposeHandle(handle); }
};

} // namespace

Handle OMHandleFromMemObject(const OBMemObject& data)
{
    Handle handle = NewHandle(data.GetSize());
    if (data.GetSize() > 0)
        std::memcpy(*handle, data.GetData(), static_cast<std::size_t>(data.GetSize()));
    return handle;
}

std::unique_ptr<OBMemObject> OMMemObjectFromHandle(Handle handle)
{
    const auto size = static_cast<std::int32_t>(GetHandleSize(handle));
    auto data = std::make_unique<OBMemObject>(size, 256);
    if (size > 0) {
        // The lock keeps the block from moving while Write, which may allocate, reads through a
        // plain pointer into it.
        HLock(handle);
        data->Write(*handle, size);
        HUnlock(handle);
    }
    data->SetPosition(0);
    return data;
}

bool OMClipboard::HasData(const OBFourCharCode& type)
{
    // Without a handle only the size is asked for; data of zero bytes counts as absent.
    return LClipboard::GetClipboard().GetData(type.GetOSType(), nullptr) > 0;
}

void OMClipboard::SetData(const OBFourCharCode& type, OBMemObject& data)
{
    HandleHolder holder{OMHandleFromMemObject(data)};
    LClipboard::GetClipboard().SetData(type.GetOSType(), holder.handle, false);
}

std::unique_ptr<OBMemObject> OMClipboard::GetData(const OBFourCharCode& type)
{
    HandleHolder holder{NewHandle(0)};
    LClipboard::GetClipboard().GetData(type.GetOSType(), holder.handle);
    return OMMemObjectFromHandle(holder.handle);
}

void OMClipboard::Clear()
{
    ClearCurrentScrap();
}
