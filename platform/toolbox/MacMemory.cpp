/*
 * Implements handles as the address of the first field of a heap block whose bytes sit in a
 * vector, so a cast leads from the handle back to its size and lock flag.
 */
#include "platform/toolbox/MacMemory.h"

#include <QLoggingCategory>

#include <type_traits>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(toolboxCategory, "ombrel.toolbox", QtWarningMsg)

// The master pointer comes first, so that a Handle (a pointer to it) leads to the whole block.
struct Block {
    char* master;
    std::vector<char> bytes;
    bool locked = false;
};
static_assert(std::is_standard_layout_v<Block>, "a handle must lead back to its block");

Block* BlockOf(Handle handle)
{
    return reinterpret_cast<Block*>(handle);
}

} // namespace

Handle NewHandle(Size size)
{
    // A size of 0 still gives a non-null handle, though its master pointer may be null; new bytes
    // start as zero.
    if (size < 0)
        return nullptr;
    auto* block = new Block{nullptr, std::vector<char>(static_cast<std::size_t>(size))};
    block->master = block->bytes.data();
    return &block->master;
}

void DisposeHandle(Handle handle)
{
    // A null handle casts to a null block, which delete ignores.
    delete BlockOf(handle);
}

Size GetHandleSize(Handle handle)
{
    return handle ? static_cast<Size>(BlockOf(handle)->bytes.size()) : 0;
}

void SetHandleSize(Handle handle, Size size)
{
    if (!handle || size < 0)
        return;
    Block* block = BlockOf(handle);
    block->bytes.resize(static_cast<std::size_t>(size));
    // Resizing may move the bytes, so the master pointer is refreshed: the handle stays valid, but
    // pointers read from it earlier may dangle.
    block->master = block->bytes.data();
}

void HLock(Handle handle)
{
    if (handle)
        BlockOf(handle)->locked = true;
}

void HUnlock(Handle handle)
{
    if (handle)
        BlockOf(handle)->locked = false;
}

bool IsHandleLocked(Handle handle)
{
    return handle && BlockOf(handle)->locked;
}

void DebugStr(const char* message)
{
    qCDebug(toolboxCategory) << message;
}
