// Words on their way to and from the linguistic library, in the encoding its dictionary declares.
#pragma once

#include "Core/Common/strings/OBMacRoman.h"

#include <string>
#include <string_view>

enum class OBEngineEncoding { UTF8, Latin1 };

// The encoding of a dictionary's declared name ("UTF-8", "ISO8859-1", ...); throws OBException
// for one we cannot convert.
OBEngineEncoding OBEngineEncodingNamed(std::string_view declaredName);

// Curly quotes are straightened first; a character the encoding lacks becomes "?".
std::string ToEngineText(std::string_view word, OBEngineEncoding encoding);
// `replaced` counts the characters Mac OS Roman cannot hold.
OBMacRoman::Conversion FromEngineText(std::string_view text, OBEngineEncoding encoding);
