/*
 * Gives both moves an empty default, so a derived finder overrides only what it supports.
 */
#include "Common/OBFinder.h"

void OBFinder::GoToName(const std::string&, OBTextDisplay&) {}

void OBFinder::GoToNextOrPrevious(bool, OBTextDisplay&) {}
