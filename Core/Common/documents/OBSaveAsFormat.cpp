/*
 * Saves through a format only if it has both an extension and a description; otherwise it does
 * nothing and does not tell the caller.
 */
#include "Core/Common/documents/OBSaveAsFormat.h"

void OBSaveAsFormatImp::ExportIfNamed(OBDocument* document, const OBFileSpec& file, int flag)
{
    if (!GetExtension().empty() && !GetDescription().empty())
        Save(document, file, flag);
}
