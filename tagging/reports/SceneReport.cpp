/*
 * Walks the script's paragraphs in order and, for each scene heading, prints its line and then the
 * elements tagged in that scene, grouped by category. All output goes through the report manager,
 * which gets the title before the header is printed.
 */
#include "tagging/reports/SceneReport.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"
#include "tagging/reports/ReportManager.h"
#include "tagging/reports/ReportSceneLines.h"

void SceneReport::Print(const Document& document, ReportManager& writer)
{
    writer.SetReportTitle(kTitle);
    writer.PrintReportHeader();
    const std::int32_t headingType = document.ScriptElementList.GetElementType("Scene Heading");
    const SceneNumbers numbers(document.ParagraphList);
    for (const auto& paragraph : document.ParagraphList.List()) {
        if (paragraph->GetElementType() != headingType)
            continue;
        const std::string heading = RBString::Uppercase(paragraph->GetText());
        writer.PrintText(ReportSceneLines::SceneReportLine(numbers.Of(*paragraph), heading, paragraph->PageStart()),
                         0);
        // The elements are looked up by the heading's paragraph index, not by the scene number
        // printed in the line.
        PrintCategories(document, writer, paragraph->ParagraphIndex());
    }
}

void SceneReport::PrintCategories(const Document& document, ReportManager& writer, std::int32_t sceneKey)
{
    ElementSceneListManager::Elements elements;
    // The upper bound is itself a position, so the loop includes it.
    for (std::int32_t position = 0; position <= document.ZAZCategoryList.GetUbound(); ++position) {
        const auto category = document.ZAZCategoryList.GetCategoryBySortorder(position);
        // The list is reused, so it is emptied to keep one category's elements from printing under
        // the next.
        elements.clear();
        document.ElementSceneList.GetElementsInSceneByCategory(sceneKey, category->ID(), elements);
        if (elements.empty())
            continue;
        writer.PrintText(category->GetText(), kCategoryIndent);
        for (const auto& element : elements)
            writer.PrintText(element->Text(), kElementIndent);
    }
}
