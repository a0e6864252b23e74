/*
 * Opens the platform's session through the print factory and releases it on destruction.
 */
#include "Core/Common/printing/OBPrintSession.h"

#include "Core/Common/printing/OBPrintFactory.h"

OBPrintSession::OBPrintSession(const OBPrintSpec& spec) : mImp(OBPrintFactory::Get().NewPrintSessionImp(spec)) {}

OBPrintSession::~OBPrintSession() = default;
