/*
 * Shows a document's lists in ten list boxes for diagnosis. The constructor builds the boxes and
 * their labels from one layout table; loading empties every box and then fills them in three
 * steps, for elements, scenes and indexes. Each step titles a box and appends one row an entry,
 * with numbers turned to text. A box's number, from 1, ties its place in the table to its name and
 * to the loader that fills it, so the table's rows cannot be reordered alone.
 */
#include "tagging/shell/TestWindow.h"

#include "platform/rbframework/Listbox.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/model/Document.h"
#include "tagging/shell/ElementSceneKeys.h"

namespace {

constexpr int kTestWindowWidth = 1204;
constexpr int kTestWindowHeight = 651;
constexpr int kListTextSize = 9;
constexpr int kLabelTextSize = 10;
constexpr int kCloseTextSize = 12;

// One list box's bounds and column count, with its label's text and position. The label's size is
// the same for all ten and is set where the label is made.
struct ListLayout {
    int left, top, width, height, columns;
    const char* label;
    int labelLeft, labelTop;
};

// ListBox1 to ListBox10, each with the label above it.
constexpr ListLayout kLists[] = {
    {14, 24, 402, 140, 4, "ZAZElementList", 14, 5},        {428, 24, 402, 140, 4, "ZAZCategoryList", 428, 5},
    {14, 182, 402, 140, 6, "ElementInstanceList", 14, 161}, {428, 182, 402, 140, 4, "ElementSceneList", 428, 161},
    {14, 341, 402, 140, 4, "SceneInfoList", 14, 320},       {428, 341, 402, 140, 3, "SceneHeadings", 428, 320},
    {14, 503, 816, 140, 7, "ParagraphList", 14, 483},       {842, 24, 174, 298, 2, "ESL Index 0", 842, 5},
    {1020, 24, 174, 298, 2, "ESL Index 1", 1020, 5},        {842, 341, 352, 140, 5, "ScriptElementList", 842, 320},
};

// The name is the only link between the box made in CreateLists and the one ListBox finds, so both
// build it here.
std::string ListName(int number)
{
    return "ListBox" + std::to_string(number);
}

std::string Num(std::int32_t value)
{
    return RBString::Str(value);
}

} // namespace

TestWindow::TestWindow()
{
    SetTitle("Untitled");
    SetWidth(kTestWindowWidth);
    SetHeight(kTestWindowHeight);
    CreateLists();
    auto& close = Add<PushButton>("PushButton1", "Close");
    close.SetBounds(867, 611, 69, 20);
    close.SetTextFont("System");
    close.SetTextSize(kCloseTextSize);
    close.Action = [this] { PushButton1_Action(); };
}

// Boxes are numbered from 1 by name, while the labels share one name and are told apart by an
// index from 0: ListBox3 has the label StaticText1 with index 2.
void TestWindow::CreateLists()
{
    int number = 1;
    for (const ListLayout& layout : kLists) {
        auto& list = Add<Listbox>(ListName(number));
        list.SetBounds(layout.left, layout.top, layout.width, layout.height);
        list.SetColumnCount(layout.columns);
        list.SetHasHeading(true);
        list.SetTextFont("System");
        list.SetTextSize(kListTextSize);
        list.SetScrollBarHorizontal(false);
        list.SetColumnsResizable(false);
        auto& label = AddMember<StaticText>("StaticText1", number - 1, layout.label);
        label.SetBounds(layout.labelLeft, layout.labelTop, 100, 20);
        label.SetTextFont("System");
        label.SetTextSize(kLabelTextSize);
        ++number;
    }
    // The six short columns take 10% each and the paragraph's text the remaining 40%, about 326 of
    // the list's width of 816.
    ListBox(7).SetColumnWidths("10%,10%,10%,10%,10%,10%,40%");
}

// Looks the box up by name at each call. A number outside 1 to 10 throws, so callers use the
// reference without a check.
Listbox& TestWindow::ListBox(int number) const
{
    if (auto* list = Find<Listbox>(ListName(number)))
        return *list;
    throw RuntimeException("NilObjectException: no " + ListName(number));
}

void TestWindow::LoadLists(const Document& doc)
{
    // Emptied all alike, so a second fill shows no rows of the first.
    for (int number = 1; number <= static_cast<int>(std::size(kLists)); ++number)
        ListBox(number).DeleteAllRows();
    LoadElementLists(doc);
    LoadSceneLists(doc);
    LoadIndexLists(doc);
}

// Fills lists 1 to 4. Lists 1, 2 and 4 have four columns but get three headings and three cells a
// row, so their last column stays blank.
void TestWindow::LoadElementLists(const Document& doc)
{
    Listbox& elements = Headed(1, {"id", "text", "type"});
    for (const auto& element : doc.ZAZElementList.List())
        AddCells(elements, {Num(element->ElementID()), element->Text(), Num(element->Category())});
    Listbox& categories = Headed(2, {"id", "sort", "text"});
    for (const auto& category : doc.ZAZCategoryList.List())
        AddCells(categories, {Num(category->ID()), Num(category->SortOrder()), category->GetText()});
    Listbox& instances = Headed(3, {"CatID", "SceID", "EleID", "ParID", "start", "length"});
    for (const auto& instance : doc.ElementInstanceList.List())
        AddCells(instances, {Num(instance->CategoryID()), Num(instance->SceneID()), Num(instance->ElementID()),
                             Num(instance->ParagraphID()), Num(instance->Start()), Num(instance->Length())});
    Listbox& records = Headed(4, {"id", "sceID", "catID"});
    for (const auto& record : doc.ElementSceneList.List())
        AddCells(records, {Num(record->GetElementID()), Num(record->GetSceneID()), Num(record->GetCategoryID())});
}

// Fills lists 5, 6, 7 and 10. Lists 6 and 7 come from a single walk over the paragraphs, so both
// keep the document's paragraph order.
void TestWindow::LoadSceneLists(const Document& doc)
{
    Listbox& scenes = Headed(5, {"id", "page", "eights", "start"});
    for (const auto& scene : doc.SceneInfoList.List())
        AddCells(scenes, {Num(scene->SceneID()), Num(scene->Pages()), Num(scene->Eighths()), scene->Start()});
    // The type is looked up by name in the document's own script elements, once before the loop,
    // and then compared as a number.
    const std::int32_t headingType = doc.ScriptElementList.GetElementType("Scene Heading");
    Listbox& headings = Headed(6, {"ParID", "ParIdx", "text"});
    // The two untitled columns hold the left and right margins.
    Listbox& paragraphs = Headed(7, {"#", "type", "ParID", "ParIdx", "", "", "text"});
    for (const auto& paragraph : doc.ParagraphList.List()) {
        // A scene heading gets a row in both lists; another paragraph gets one in list 7 alone.
        if (paragraph->GetElementType() == headingType)
            AddCells(headings, {Num(paragraph->GetParagraphID()), Num(paragraph->ParagraphIndex()), paragraph->GetText()});
        AddCells(paragraphs, {paragraph->GetElementNumber(), Num(paragraph->GetElementType()),
                              Num(paragraph->GetParagraphID()), Num(paragraph->ParagraphIndex()),
                              Num(paragraph->LeftMargin()), Num(paragraph->RightMargin()), paragraph->GetText()});
    }
    Listbox& formats = Headed(10, {});
    for (const auto& format : doc.ScriptElementList.List())
        AddCells(formats, {Num(format->GetElementType()), format->GetName(), Num(format->GetParagraphType()),
                           Num(format->LeftMargin()), Num(format->RightMargin())});
}

// Walks the two indexes of the element and scene records in the indexes' own order. Only the key
// of each entry is shown, turned into one number, so the second column of both lists stays empty.
void TestWindow::LoadIndexLists(const Document& doc)
{
    Listbox& records = Headed(8, {});
    for (const auto& entry : doc.ElementSceneList.Index0())
        AddCells(records, {ElementSceneKeys::AsNumber(ElementSceneKeys::RecordKey(entry.first))});
    Listbox& groups = Headed(9, {});
    for (const auto& entry : doc.ElementSceneList.Index1())
        AddCells(groups, {ElementSceneKeys::AsNumber(ElementSceneKeys::SceneCategoryKey(entry.first))});
}

// Finds the box and titles it in one step, so that a loader can go straight on to adding rows.
// Columns beyond the given headings are not touched.
Listbox& TestWindow::Headed(int number, const std::vector<std::string>& headings) const
{
    Listbox& list = ListBox(number);
    for (std::size_t column = 0; column < headings.size(); ++column)
        list.SetHeading(static_cast<int>(column), headings[column]);
    return list;
}

// The first cell makes the row, so at least one cell must be given. LastIndex then names that new
// row, and the other cells go to it from column 1 on.
void TestWindow::AddCells(Listbox& list, const std::vector<std::string>& cells)
{
    list.AddRow(cells.front());
    for (std::size_t column = 1; column < cells.size(); ++column)
        list.SetCell(list.LastIndex(), static_cast<int>(column), cells[column]);
}
