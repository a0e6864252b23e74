/*
 * Builds each record's print specification from the record itself, under shared ownership.
 */
#include "Core/Macintosh/OMPrintRecord.h"

#include "Core/Macintosh/OMPrintSpec.h"

OMPrintRecord::OMPrintRecord() : mPrintSpec(std::make_shared<OMPrintSpec>(*this)) {}
