/*
 * Reaches the installed print feedback, asserting that it exists before dereferencing it.
 */
#include "Core/Common/OBPrintFeedback.h"

OBPrintFeedback& OBPrintFeedback::Get()
{
    OBPrintFeedback* feedback = Instance();
    OB_ASSERT(feedback != nullptr, "Core/Common/OBPrintFeedback.cpp");
    return *feedback;
}
