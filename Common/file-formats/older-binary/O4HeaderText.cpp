/*
 * Keeps the image as one byte run of whatever length the peek reports; without such a run, reading
 * leaves the image unchanged.
 */
#include "Common/file-formats/older-binary/O4HeaderText.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4HeaderText::WriteFields(txeFileWalker* walker) const
{
    txePackBytes(walker, image.data(), static_cast<std::int32_t>(image.size()));
}

void O4HeaderText::ReadFields(txeFileWalker* walker)
{
    std::int32_t length = 0;
    if (txePeekBytes(walker, &length))
        image = O4ReadBytes(walker, length);
}
