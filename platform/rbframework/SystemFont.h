// The interface family ("System", or a font name left empty) of a companion program that brings its own.
#pragma once

#include <string>
#include <vector>

namespace SystemFont {

// Registers the face files (regular, bold, italic, bold italic of one family) and makes their family the
// interface family of the whole program. False, with nothing changed, when the first file cannot be read.
bool UseFaceFiles(const std::vector<std::string>& faceFiles);

} // namespace SystemFont
