/*
 * Builds scene rows and decides how two of them compare. AddScene splits a heading's text into its
 * parts and writes them after the key that KeyOf makes. The comparer bound in the constructor
 * answers for the columns where text order would mislead and leaves the rest to the list.
 * GotoScene raises InhibitAutosave only while it changes the selection.
 */
#include "tagging/mainwindow/SceneListBox.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/ScriptParagraph.h"
#include "tagging/shell/App.h"

namespace {

constexpr int kNumberColumn = 1;
constexpr int kPageColumn = 5;
constexpr int kLengthColumn = 6;
constexpr int kSceneListWidth = 627;

template <typename T>
int OrderOf(T a, T b)
{
    // Gives 1, 0 or -1 from two comparisons: 9 against 10 gives 0 - 1 = -1. No values are
    // subtracted, so nothing can overflow.
    return (a > b) - (a < b);
}

} // namespace

SceneListBox::SceneListBox()
{
    Listbox::CompareRows = [this](int row1, int row2, int column, int& result) {
        return CompareRows(row1, row2, column, result);
    };
}

std::string SceneListBox::KeyOf(std::int32_t paragraphIndex)
{
    constexpr std::size_t kKeyDigits = 8;
    const std::string digits = std::to_string(paragraphIndex);
    // Index 42 becomes "00000042" and 123456789 becomes "23456789", so indexes that differ only
    // above the eighth digit share a key.
    if (digits.size() >= kKeyDigits)
        return digits.substr(digits.size() - kKeyDigits);
    return std::string(kKeyDigits - digits.size(), '0') + digits;
}

void SceneListBox::AddScene(Listbox& list, const ScriptParagraph& heading, const std::string& number,
                            const std::string& headingText)
{
    std::string intExt;
    std::string location;
    std::string dayNight;
    App::SplitSceneText(headingText, intExt, location, dayNight);
    list.AddRow(KeyOf(heading.ParagraphIndex()));
    const int row = list.LastIndex();
    const std::string cells[] = {number, intExt, location, dayNight, heading.PageStart(), heading.PageLength()};
    // The key already fills column 0, so the six cells run from column 1 to column 6, the length.
    int column = kNumberColumn;
    for (const std::string& cell : cells)
        list.SetCell(row, column++, cell);
}

void SceneListBox::SetColumnWidths()
{
    SetColumnCount(7);
    // The leading 0 hides the key column; test mode gives it a width.
    Listbox::SetColumnWidths(App::Current().TestMode ? "10*,10*,10*,40*,20*,4*,6*" : "0,10%,10%,50%,13%,7%,10%");
    SetHeading(-1, "\t#\tInt/Ext\tLocation\tDay/Night\tPage\tLength");
    SetColumnResizable(0, false);
}

void SceneListBox::ResizeMe()
{
    SetWidth(kSceneListWidth);
    SetColumnWidths();
    Refresh();
}

void SceneListBox::GotoScene(int row)
{
    InhibitAutosave = true;
    SetListIndex(row);
    InhibitAutosave = false;
}

bool SceneListBox::CompareRows(int row1, int row2, int column, int& result) const
{
    if (column == kNumberColumn || column == kPageColumn) {
        result = OrderOf(RBString::Val(Cell(row1, column)), RBString::Val(Cell(row2, column)));
        return true;
    }
    if (column == kLengthColumn) {
        result = OrderOf(App::ConvertPageCount(Cell(row1, column)), App::ConvertPageCount(Cell(row2, column)));
        return true;
    }
    return false;
}
