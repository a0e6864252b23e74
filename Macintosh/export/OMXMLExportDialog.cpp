/*
 * Shows an export failure as a stop alert, preferring an OBException's own message to the general
 * what() text.
 */
#include "Macintosh/export/OMXMLExportDialog.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"

void OMXMLExportDialog::ShowFailure(const std::string& message, const std::exception& error)
{
    const auto* known = dynamic_cast<const OBException*>(&error);
    OBShowAlert(message, known != nullptr ? known->GetMessage() : error.what(), 0, OBDialogTypeStop);
}
