/*
 * Pairs a block of packed bytes with a walker over it. The walker is ended before the bytes are
 * replaced, disposed of or handed out, and Fill starts it afresh on the new contents.
 */
#include "Common/file-formats/older-binary/O4ItemData.h"

#include "text-engine/txeFileFormat.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

O4ItemData::O4ItemData(txeMemoryGlobals* globals)
    : mBytes(txeAllocMemory(globals, 1, 0, 0, txeClearRecords::No)), mOwned(true)
{
    txeInitFileWalker(&mWalker, 0, mBytes);
}

O4ItemData::O4ItemData(txeMemory bytes) : mBytes(bytes), mOwned(false)
{
    txeInitFileWalker(&mWalker, 0, mBytes);
}

O4ItemData::~O4ItemData()
{
    txeEndFileWalker(&mWalker);
    if (mOwned)
        txeDisposeMemory(mBytes);
}

void O4ItemData::Fill(txeFileWalker* source)
{
    txeEndFileWalker(&mWalker);
    txeUnpackMemory(source, mBytes);
    txeInitFileWalker(&mWalker, 0, mBytes);
}

txeMemory O4ItemData::Finish()
{
    txeFinishItemData(&mWalker);
    txeEndFileWalker(&mWalker);
    // From here on the destructor leaves the bytes to the caller.
    mOwned = false;
    return mBytes;
}
