// The kinds of file the tagging program knows, as its choosers name them: each made once and kept.
#pragma once

#include "platform/rbframework/FileType.h"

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

} // namespace FileTypes
