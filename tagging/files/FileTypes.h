// The kinds of file the tagging program knows, as its choosers name them: each made once and kept.
#pragma once

#include "platform/rbframework/FileType.h"

#include <optional>
#include <string>
#include <string_view>

namespace FileTypes {

// The other firm's scheduling files.
const FileType& MovieMagic();
const FileType& SchedulingExportDocumentSex();
// No extension: every file.
const FileType& Preferences();
// The binary tag document.
const FileType& QuendarDocument();
// The word processor's script, which the open dialog offers.
const FileType& OmbrelDocumentObx();

// The path chosen in a save chooser with the extension added when its name lacks it (letter case ignored);
// nothing when that made the name of a file that exists and the user declined to replace it, as the
// chooser asked about the name without the extension only.
std::optional<std::string> PathWithExtension(const std::string& chosen, std::string_view extension);

} // namespace FileTypes
