/*
 * Starts from a fresh list before moving the definitions in, so pointers to the old elements must
 * not be kept.
 */
#include "Common/OBScript.h"

void OBScript::SetElements(std::vector<OBElement> elements)
{
    mElements = OBElementList();
    mElements.GetElements() = std::move(elements);
}
