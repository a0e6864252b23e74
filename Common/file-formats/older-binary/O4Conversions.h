// What the records of the earliest binary generation become in the script: each conversion replaces its part of the
// script with what the record or array holds. Lists that have a stored form are handed to their manager's own
// reader, so that a converted list passes the same checks as one read from a file; a list that reader refuses
// raises the corrupted-file error.
#pragma once

#include "Common/file-formats/older-binary/O4PackObjectArray.h"

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

class O4DocumentPref;
class O4MoreContinued;
class O4OmbrelData;
class O4PageLayout;
class OBSPText;

// "Slug line" and "Paren" were renamed; any other name stays.
std::string O4NewElementName(const std::string& name);

void ConvertParagraphData(OBSPText& text, const O4PackObjectArray& records);
// Function-key shortcuts ("F5") are stored as 'F' and the key's index in files whose text marks them so.
void ConvertElements(OBSPText& text, const O4PackObjectArray& records, bool functionKeyShortcuts);
void ConvertCharacterNames(OBSPText& text, const O4PackObjectArray& records);
void ConvertMacros(OBSPText& text, const O4PackObjectArray& records);
void ConvertNoteMarkers(OBSPText& text, const O4PackObjectArray& records);
void ConvertRevisions(OBSPText& text, const O4PackObjectArray& records);
// Entries 0, 1 and 5 of the default title page, from the last three records; none for fewer.
std::optional<std::array<std::string, 3>> ConvertTitlePage(const O4PackObjectArray& records);
void ConvertPageLayout(OBSPText& text, const O4PageLayout& layout);
void ConvertMoreContinued(OBSPText& text, const O4MoreContinued& settings);
void ConvertDocumentPref(OBSPText& text, const O4DocumentPref& preferences);
// The second colour is the text's background, the first its foreground.
void ConvertOmbrelData(OBSPText& text, const O4OmbrelData& colours);
void ConvertLockedPages(OBSPText& text, const O4PackObjectArray& records);
void ConvertSmartTypeNames(OBSPText& text, const O4PackObjectArray& records);
void ConvertNameList(OBSPText& text, const O4PackObjectArray& records);
void ConvertDeletions(OBSPText& text, const O4PackObjectArray& records);
// The text offsets of the dual dialogues, which can be rebuilt only once the paragraphs have their elements.
std::vector<std::int32_t> DualDialoguePositions(const O4PackObjectArray& records);
