/*
 * Gives a print record a print spec that refers back to it.
 */
#include "Core/Macintosh/printing/OMPrintRecord.h"

#include "Core/Macintosh/printing/OMPrintSpec.h"

OMPrintRecord::OMPrintRecord() : mPrintSpec(std::make_shared<OMPrintSpec>(*this)) {}
