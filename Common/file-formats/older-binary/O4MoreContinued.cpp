/*
 * Packs a nested font, four flags, four marks and lastFlag, and reads them back in that order.
 */
#include "Common/file-formats/older-binary/O4MoreContinued.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4MoreContinued::WriteFields(txeFileWalker* walker) const
{
    O4WriteRecord(walker, font);
    txePackValues(walker, flags.data(), static_cast<std::int32_t>(flags.size()));
    for (const std::string& mark : marks)
        O4WriteString(walker, mark);
    O4WriteShort(walker, lastFlag);
}

void O4MoreContinued::ReadFields(txeFileWalker* walker)
{
    O4ReadRecord(walker, &font);
    txeUnpackValues(walker, flags.data(), static_cast<std::int32_t>(flags.size()));
    // Marks are held to the smaller buffer: one with more than 31 characters refuses the file.
    for (std::string& mark : marks)
        O4ReadString(walker, kO4MarkBuffer, &mark);
    lastFlag = O4ReadShort(walker);
}
