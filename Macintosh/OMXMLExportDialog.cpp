/*
 * Shows an export failure as a stop alert, with an OBException's own message or else the what()
 * text.
 */
#include "Macintosh/OMXMLExportDialog.h"

#include "Core/Common/OBDialogFactory.h"
#include "Core/Common/OBException.h"

void OMXMLExportDialog::ShowFailure(const std::string& message, const std::exception& error)
{
    const auto* known = dynamic_cast<const OBException*>(&error);
    OBShowAlert(message, known != nullptr ? known->GetMessage() : error.what(), 0, OBDialogTypeStop);
}
