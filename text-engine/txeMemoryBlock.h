// A memory array's block and the way a handle names it. Seen by the inline accessors of the memory arrays, as layout
// reads counts and records of arrays many times a line; only the memory arrays themselves change a block.
#pragma once

#include "text-engine/txeRecords.h"

#include <array>
#include <cstdint>
#include <vector>

struct txeMemoryBlock {
    txeMemoryHeader header;
    std::uint8_t generation;
    std::vector<std::uint8_t> records;  // while purged: the two words of the scratch-file range
};

// Handles name their globals, a generation of their slot (so that a disposed handle is never taken for a later
// array in the same slot) and the slot.
namespace txeMemoryHandle {

inline constexpr int kSlotBits = 20;
inline constexpr int kGenerationBits = 8;
inline constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
inline constexpr std::uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
inline constexpr std::size_t kMaximumGlobals = 15;

// The globals a handle's first bits name, by their registry index.
inline std::array<txeMemoryGlobals*, kMaximumGlobals> registry{};

// The block the handle names; null when it names none, or an array since disposed.
inline txeMemoryBlock* Find(txeMemory array)
{
    const std::uint32_t registryEntry = array >> (kSlotBits + kGenerationBits);
    const std::uint32_t slot = array & kSlotMask;
    if (registryEntry == 0 || registryEntry > kMaximumGlobals || slot == 0)
        return nullptr;
    const txeMemoryGlobals* globals = registry[registryEntry - 1];
    if (!globals || static_cast<std::int32_t>(slot) > globals->arraySlots)
        return nullptr;
    txeMemoryBlock* block = globals->arrayList[slot - 1];
    if (!block || block->generation != ((array >> kSlotBits) & kGenerationMask))
        return nullptr;
    return block;
}

// Raises the failure of an access the arrays cannot answer: a handle that names no array, a record outside one.
[[noreturn]] void Refuse();

inline txeMemoryBlock& Block(txeMemory array)
{
    txeMemoryBlock* block = Find(array);
    if (!block)
        Refuse();
    return *block;
}

inline bool IsPurged(const txeMemoryBlock& block)
{
    return (block.header.flags & kTxePurged) != 0;
}

} // namespace txeMemoryHandle
