// The toolbox's comparison of texts as people read them.
#pragma once

#include <string>

// Two Mac OS Roman texts are equal, with or without regard to case and to diacritical marks ("é" as "e").
bool EqualString(const std::string& a, const std::string& b, bool caseSensitive, bool diacriticalSensitive);
