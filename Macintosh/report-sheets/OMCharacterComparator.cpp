/*
 * Compares two rows by character name, in two passes.
 */
#include "Macintosh/report-sheets/OMCharacterComparator.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Macintosh/report-sheets/OMCharacterReportDataItem.h"

SInt32 OMCharacterComparator::Compare(const void* item1, const void* item2) const
{
    const std::string& name1 = static_cast<const OMCharacterReportDataItem*>(item1)->GetCharacter().GetName();
    const std::string& name2 = static_cast<const OMCharacterReportDataItem*>(item2)->GetCharacter().GetName();
    if (const int order = OBStringUtil::CompareNoCase(name1, name2); order != 0)
        return order;
    // Reached only when the names match but for case: "ANNA" sorts before "Anna", as the byte of N
    // is lower than that of n.
    return name1.compare(name2);
}
