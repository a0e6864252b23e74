// One record's packed data and the walker over it. The walker's use of the bytes, and the bytes when they are owned,
// end with the object, also when a damaged record raises.
#pragma once

#include "text-engine/txeRecords.h"

class O4ItemData {
public:
    // New empty data to pack into.
    explicit O4ItemData(txeMemoryGlobals* globals);
    // The caller's data to unpack; the caller keeps it.
    explicit O4ItemData(txeMemory bytes);
    ~O4ItemData();
    O4ItemData(const O4ItemData&) = delete;
    O4ItemData& operator=(const O4ItemData&) = delete;

    txeFileWalker* Walker() { return &mWalker; }
    // Replaces the bytes with the source's next byte run and walks them from the start.
    void Fill(txeFileWalker* source);
    // Ends the packing and hands the bytes to the caller.
    txeMemory Finish();

private:
    txeMemory mBytes;
    bool mOwned;
    txeFileWalker mWalker{};
};
