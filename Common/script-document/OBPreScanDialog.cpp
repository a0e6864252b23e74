/*
 * Takes the dialog's implementation from the format assistant's factory and owns it alone.
 */
#include "Common/script-document/OBPreScanDialog.h"

#include "Common/script-document/OBFormatAssistantFactory.h"

OBPreScanDialog::OBPreScanDialog() : mImp(OBFormatAssistantFactory::Get().MakePreScanDialog()) {}

OBPreScanDialog::~OBPreScanDialog() = default;
