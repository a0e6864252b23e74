/*
 * Wraps a dialog made by the format assistant factory, which must therefore be available before
 * one is constructed.
 */
#include "Common/OBPreScanDialog.h"

#include "Common/OBFormatAssistantFactory.h"

OBPreScanDialog::OBPreScanDialog() : mImp(OBFormatAssistantFactory::Get().MakePreScanDialog()) {}

OBPreScanDialog::~OBPreScanDialog() = default;
