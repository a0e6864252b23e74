// Prints a styled text one page at a time into a print job.
#pragma once

#include "Core/Common/OBPrintContext.h"

#include <cstdint>

class OBTxeWrapper;

class OBTxePrinter {
public:
    // The job must have a page begun whenever the printer prints.
    explicit OBTxePrinter(const OBPrintContext& job) : mJob(job) {}

    // Fills the job's printable area with the text from the offset; the offset where the next page begins, or 0 when
    // the text's end was printed (also when the job cannot draw texts).
    std::int32_t PrintFrom(const OBTxeWrapper& text, std::int32_t offset);

private:
    OBPrintContext mJob;
};
