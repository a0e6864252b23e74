/*
 * Ties a print session to the implementation that the installed print factory makes for its spec.
 */
#include "Core/Common/OBPrintSession.h"

#include "Core/Common/OBPrintFactory.h"

OBPrintSession::OBPrintSession(const OBPrintSpec& spec) : mImp(OBPrintFactory::Get().NewPrintSessionImp(spec)) {}

OBPrintSession::~OBPrintSession() = default;
