// The lists of formats a script or a rich-text document offers to save or export in, built afresh on each call, and
// the search of a list by the name the user picked.
#pragma once

#include "Core/Common/documents/OBSaveAsFormat.h"

#include <string>
#include <vector>

// A script's save-as formats: its XML form and template, its binary form and template, RTF, text only, text with
// layout, HTML, then the converter format.
std::vector<OBSaveAsFormat> BuildSaveAsFormats();
// The same for a rich-text document, without the converter format.
std::vector<OBSaveAsFormat> BuildTextSaveAsFormats();
// A script's export formats: the scheduling program's file, script-based editing text and its characters' list,
// then the notes' list.
std::vector<OBSaveAsFormat> BuildExportFormats();

// The first format whose display name is exactly the name; the nameless format when none is.
OBSaveAsFormat FindFormatByName(const std::vector<OBSaveAsFormat>& formats, const std::string& name);
OBSaveAsFormat FindSaveAsFormatByName(const std::string& name);
OBSaveAsFormat FindTextSaveAsFormat(const std::string& name);
OBSaveAsFormat FindExportFormatByName(const std::string& name);
