/*
 * Builds a row's label, with its letter in brackets unless that is 0.
 */
#include "Common/script-text/typing/OBSmartTypeListItem.h"

std::string OBSmartTypeListItem::GetDisplayText() const
{
    if (mKey == 0)
        return GetName();
    return std::string("[") + mKey + "] " + GetName();
}
