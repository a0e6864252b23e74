// The element report: for each category chosen, every element of it tagged in a scene, and under each element the
// scenes it is tagged in, with their numbers, headings as the script prints them, and pages.
#pragma once

#include <string>

class Document;
class ReportManager;
class SceneNumbers;
class ScriptParagraph;

class ElementReport {
public:
    static constexpr const char* kTitlePrefix = "Element Report : ";
    static constexpr int kCategoryIndent = 20;
    static constexpr int kElementIndent = 40;
    static constexpr int kSceneIndent = 60;

    // The row chosen in the report dialog's pop-up: 0 for every category, k for the one at sort position k - 1;
    // its text ends the title. A category without tagged elements, and an element tagged nowhere, print nothing.
    static void Print(const Document& document, ReportManager& writer, int chosenRow, const std::string& rowText);

private:
    static void PrintCategory(const Document& document, const SceneNumbers& numbers, ReportManager& writer,
                              int position);
    static std::string SceneLine(const Document& document, const SceneNumbers& numbers, const ScriptParagraph& heading);
};
