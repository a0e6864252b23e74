// Prints a styled text one page at a time into a print job.
#pragma once

#include "Core/Common/printing/OBPrintContext.h"

#include <cstdint>

class OBTxeWrapper;

// The part of the sheet a text's pages were laid out on, and so where a printed page lands.
enum class OBTxeSheetArea { kPrintable, kPaper };

class OBTxePrinter {
public:
    // The job must have a page begun whenever the printer prints.
    explicit OBTxePrinter(const OBPrintContext& job, OBTxeSheetArea area = OBTxeSheetArea::kPrintable)
        : mJob(job), mArea(area)
    {
    }

    // Fills the job's area with the text from the offset, the page's top on the area's top; the offset where the next
    // page begins, or 0 when the text's end was printed (also when the job cannot draw texts).
    std::int32_t PrintFrom(const OBTxeWrapper& text, std::int32_t offset);

private:
    OBPrintContext mJob;
    OBTxeSheetArea mArea;
};
