/*
 * Prints the elements of one category or of all of them, each with the scenes it is tagged in.
 * Print sets the title, draws the first header and picks the sort positions; PrintCategory gathers
 * a category's elements and sends three levels of lines to the writer, told apart by indent. The
 * writer must already be initialised, and ending it is left to the caller.
 */
#include "tagging/reports/ElementReport.h"

#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"
#include "tagging/reports/ReportManager.h"
#include "tagging/reports/ReportSceneLines.h"

void ElementReport::Print(const Document& document, ReportManager& writer, int chosenRow, const std::string& rowText)
{
    // The title has to be set before the header that draws it.
    writer.SetReportTitle(kTitlePrefix + rowText);
    writer.PrintReportHeader();
    // Built once from the paragraphs and shared by all categories.
    const SceneNumbers numbers(document.ParagraphList);
    // Row 0 of the pop-up is the entry for all categories, so row 3 means sort position 2.
    if (chosenRow > 0) {
        PrintCategory(document, numbers, writer, chosenRow - 1);
        return;
    }
    for (int position = 0; position <= document.ZAZCategoryList.GetUbound(); ++position)
        PrintCategory(document, numbers, writer, position);
}

void ElementReport::PrintCategory(const Document& document, const SceneNumbers& numbers, ReportManager& writer,
                                  int position)
{
    // A sort position without a category is skipped, and the loop in Print goes on to the next.
    const auto category = document.ZAZCategoryList.GetCategoryBySortorder(position);
    if (!category)
        return;
    std::vector<ZAZElementListManager::Ref> elements;
    document.ZAZElementList.GetItemsByCategory(category->ID(), elements);
    if (elements.empty())
        return;
    writer.PrintText(category->GetText(), kCategoryIndent);
    std::vector<std::shared_ptr<ScriptParagraph>> scenes;
    for (const auto& element : elements) {
        document.ElementSceneList.GetAllScenesForElement(element->ElementID(), scenes);
        // The test comes before the element's text is printed, so an untagged element leaves no
        // line without scenes under it.
        if (scenes.empty())
            continue;
        writer.PrintText(element->Text(), kElementIndent);
        for (const auto& scene : scenes)
            writer.PrintText(SceneLine(document, numbers, *scene), kSceneIndent);
    }
}

std::string ElementReport::SceneLine(const Document& document, const SceneNumbers& numbers,
                                     const ScriptParagraph& heading)
{
    return ReportSceneLines::ElementReportLine(numbers.Of(heading), document.ScriptElementList.PrintedText(heading),
                                               heading.PageStart());
}
