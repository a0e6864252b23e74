/*
 * Holds the one installed set of dialogs, beginning with the null set, so callers of Get need no
 * null test.
 */
#include "Macintosh/documents/OMSPDocumentDialogs.h"

namespace {

std::unique_ptr<OMSPDocumentDialogs>& Installed()
{
    static std::unique_ptr<OMSPDocumentDialogs> installed = std::make_unique<OMNullSPDocumentDialogs>();
    return installed;
}

} // namespace

OMSPDocumentDialogs& OMSPDocumentDialogs::Get()
{
    return *Installed();
}

// References from an earlier Get end here.
void OMSPDocumentDialogs::Install(std::unique_ptr<OMSPDocumentDialogs> dialogs)
{
    Installed() = dialogs ? std::move(dialogs) : std::make_unique<OMNullSPDocumentDialogs>();
}
