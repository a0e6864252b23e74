/*
 * Packs two colours, a rectangle, a short and a long, and unpacks them in the same order. The two
 * methods must change together, or the fields after a change would be read out of place.
 */
#include "Common/file-formats/older-binary/O4OmbrelData.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4OmbrelData::WriteFields(txeFileWalker* walker) const
{
    txePackColor(walker, first);
    txePackColor(walker, second);
    txePackLongRect(walker, bounds);
    O4WriteShort(walker, shortValue);
    O4WriteLong(walker, longValue);
}

void O4OmbrelData::ReadFields(txeFileWalker* walker)
{
    txeUnpackColor(walker, &first);
    txeUnpackColor(walker, &second);
    txeUnpackLongRect(walker, &bounds);
    shortValue = O4ReadShort(walker);
    longValue = O4ReadLong(walker);
}
