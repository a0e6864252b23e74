/*
 * Builds, sorts and serves the scene navigator's rows for the platform table to show. Rebuild
 * takes the active script, moves unchanged rows over from the old set, makes the others from their
 * scenes' facts, and sorts them. The rows are kept ascending; RowAt and SelectScene count from the
 * end for a descending sort. Page and length stay blank until GetCell or a sort by length asks
 * CellOf for them. UpdateScript can change the script while the rows still belong to an earlier
 * one, so a row carries the text it was made from.
 */
#include "Common/scene-navigator/OBSceneDynamicTable.h"

#include "Common/scene-navigator/OBActiveScriptPane.h"
#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/scenes/OBSceneDynamicSceneHeading.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBContextMenu.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBPalette.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

const std::string kSortByKey = "Navigator.Sort.by";
const std::string kSortOrderKey = "Navigator.Sort.order";
// Preset before a position is read and still there when none was saved, so it can't serve as a
// real position.
constexpr std::int32_t kNoSavedPosition = 999;
constexpr int kUnknownColumnWidth = 40;

// The result refers into the row, or to one shared empty cell, so it must not outlive the row or
// be kept while the rows change.
const OBTableCell& FindCell(const OBSceneDynamicTable::SortedRow& row, const std::string& name)
{
    static const OBTableCell absent;
    const auto found = std::find_if(row.cells.begin(), row.cells.end(),
                                    [&](const OBTableCell& cell) { return cell.name == name; });
    return found != row.cells.end() ? *found : absent;
}

// Text cells carry -1 as their number; only the color cell has a number that is sorted by.
OBTableCell TextCell(const std::string& name, std::string text)
{
    return {name, std::move(text), -1.0F};
}

} // namespace

const std::vector<std::string>& OBSceneDynamicTable::AllColumns()
{
    // MakeRow lists its cells in this order, and ShowColumnMenu relies on "Order" being first.
    static const std::vector<std::string> columns{kOrder, kTitle, kIntro,      kLocation, kTime,
                                                  kColor, kSceneNumber, kPage, kLength};
    return columns;
}

const std::vector<std::string>& OBSceneDynamicTable::DefaultColumns()
{
    static const std::vector<std::string> columns{kOrder, kTitle, kLocation, kColor, kPage};
    return columns;
}

int OBSceneDynamicTable::DefaultWidth(const std::string& name)
{
    static const std::map<std::string, int> widths{{kOrder, 53}, {kTitle, 100},      {kIntro, 51},
                                                   {kLocation, 100}, {kTime, 51},    {kColor, 53},
                                                   {kSceneNumber, 66}, {kPage, 50}, {kLength, 61}};
    const auto found = widths.find(name);
    return found != widths.end() ? found->second : kUnknownColumnWidth;
}

std::string OBSceneDynamicTable::PositionKey(const std::string& name)
{
    return "Navigator." + name + ".position";
}

std::string OBSceneDynamicTable::WidthKey(const std::string& name)
{
    return "Navigator." + name + ".width";
}

// Changes the script pointer only. The rows stay as they were until Rebuild, so code that reads a
// row's text must first compare it with this script's.
void OBSceneDynamicTable::UpdateScript()
{
    mScript = OBActiveScriptPane::ActiveScript();
}

void OBSceneDynamicTable::UpdateSceneList()
{
    // The script is fetched first so that the list rebuilt is that of the pane active now.
    UpdateScript();
    if (mScript != nullptr)
        mScript->RebuildSceneList();
}

void OBSceneDynamicTable::OpenRow(int row)
{
    if (row < 0)
        return;
    // Showing a palette also brings it to the front.
    if (OBPalette* inspector = OBPalette::Get(OBPalette::Kind::Inspector))
        inspector->SetShown(true);
}

OBTableCell OBSceneDynamicTable::GetCell(int row, const std::string& column)
{
    // The view may ask for a cell after the active pane has changed, so the script is fetched anew
    // before CellOf decides whether the row may still be measured.
    UpdateScript();
    SortedRow* shown = mScript != nullptr ? RowAt(row) : nullptr;
    return shown != nullptr ? CellOf(*shown, column) : OBTableCell();
}

void OBSceneDynamicTable::Rebuild()
{
    UpdateScript();
    SetRowCount(mScript != nullptr ? mScript->GetSceneCount() : 0);
    if (mScript == nullptr)
        return;
    const std::int32_t count = mScript->GetSceneCount();
    // A list that has fallen behind the text names paragraphs that are gone.
    if (mScript->GetText()->TextLength() > 0 && count > 0 && mScript->GetScene(count - 1).Range().mEnd == 0)
        mScript->SceneListChanged();
    std::vector<SortedRow> old;
    // The old rows are set aside whole, so that TakeOrMakeRow can move cells out of them while the
    // new rows are added.
    old.swap(mRows);
    // Intro, location and time were split out of the heading by these settings. If any has
    // changed, an old row can be wrong although its heading is the same, so no old row is reused.
    std::vector<std::string> context = HeadingContext();
    if (context != mRowsHeadingContext)
        old.clear();
    mRowsHeadingContext = std::move(context);
    const OffsetIndex oldByOffset = ByOffset(old);
    const std::int32_t length = mScript->GetText()->TextLength();
    // How far scenes behind an edit have moved. If the text grew from 1000 to 1012, the shift is
    // 12, and a scene now at 512 is looked for among the old rows at 512 and then at 500.
    const std::int32_t shift = length - mRowsTextLength;
    for (std::int32_t scene = 0; scene < mScript->GetSceneCount(); ++scene)
        mRows.push_back(TakeOrMakeRow(mScript->GetScene(scene), scene + 1, old, oldByOffset, shift));
    // Kept for the next rebuild's shift; it must be the length the new rows' offsets belong to.
    mRowsTextLength = length;
    SortRows();
}

void OBSceneDynamicTable::SelectScene(const OBParagraphRef& scene)
{
    if (mScript == nullptr)
        return;
    // The index is 0-based and a row's order 1-based, so scene 4 is the row with order 5, wherever
    // the sort has put it.
    const std::int32_t index = mScript->FindScene(scene);
    const auto found = std::find_if(mRows.begin(), mRows.end(),
                                    [&](const SortedRow& row) { return row.order == index + 1; });
    if (index >= mScript->GetSceneCount() || found == mRows.end()) {
        DeselectAll();
        return;
    }
    const auto fromStart = static_cast<int>(found - mRows.begin());
    // With 10 rows, the one at place 2 is shown at row 2 when ascending and at row 7 when
    // descending.
    const int row = IsAscending() ? fromStart : static_cast<int>(mRows.size()) - 1 - fromStart;
    SelectRow(row);
    ScrollRowToVisible(row);
}

void OBSceneDynamicTable::Resort()
{
    SortRows();
    SaveSortPreferences();
    // The selected scene may now be at another display row; OBSceneDynamic answers this notice by
    // selecting it again. The rows must be sorted before it is sent.
    OBNotificationCenter::Instance().Post(kTableSortChanged, static_cast<OBSubject*>(this));
}

void OBSceneDynamicTable::NavigateToRow(int row)
{
    if (row < 0)
        return;
    // The message is a local, so a receiver must not keep its address after this call.
    const OBNavigateSceneMessage message(SceneIndexOfRow(row));
    OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
}

int OBSceneDynamicTable::SceneIndexOfRow(int row)
{
    const SortedRow* shown = RowAt(row);
    return shown != nullptr ? shown->order - 1 : -1;
}

void OBSceneDynamicTable::ToggleColumn(const std::string& name)
{
    // The menu's result comes here unchecked, so an empty name has to change nothing.
    if (name.empty() || name == kOrder)
        return;
    if (IsColumnShown(name)) {
        RemoveColumn(name);
        return;
    }
    // A new column goes in at the right end, which may be out of view.
    AddColumn(MakeColumn(name));
    ScrollToLastColumn();
}

void OBSceneDynamicTable::ShowColumnMenu(const OBGenericPoint<int>& where)
{
    const std::vector<std::string>& names = AllColumns();
    boost::dynamic_bitset<> shown(names.size());
    for (std::size_t column = 0; column < names.size(); ++column)
        shown[column] = IsColumnShown(names[column]);
    std::vector<OBContextMenuItem> items = OBContextMenu::ItemsFromStrings(names, shown);
    // The first item is "Order", which ToggleColumn refuses to hide; it is greyed to show that.
    items.front().enabled = false;
    ToggleColumn(OBContextMenu().PopUp(items, where).text);
}

void OBSceneDynamicTable::SetUpColumns()
{
    const OBPreference prefs;
    std::vector<std::pair<std::int32_t, std::string>> saved;
    for (const std::string& name : AllColumns()) {
        std::int32_t position = kNoSavedPosition;
        prefs.GetLong(PositionKey(name), position);
        if (position != kNoSavedPosition)
            saved.emplace_back(position, name);
    }
    // Only the order of the saved numbers matters, so gaps do no harm: Page 5, Order 1 and Title 2
    // give Order, Title, Page. Equal positions keep the order of AllColumns.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& column : saved)
        names.push_back(column.second);
    if (names.empty())
        names = DefaultColumns();
    RemoveAllColumns();
    for (const std::string& name : names)
        AddColumn(MakeColumn(name));
}

void OBSceneDynamicTable::LoadSortPreferences()
{
    const OBPreference prefs;
    std::string name;
    prefs.GetString(kSortByKey, name);
    bool ascending = true;
    prefs.GetBool(kSortOrderKey, ascending);
    // Needs the columns in place already, since the view is asked which are shown. The saved
    // direction is kept even when the column falls back.
    if (name.empty() || !IsColumnShown(name))
        name = kOrder;
    SetSort(name, ascending);
}

void OBSceneDynamicTable::SaveColumnLayout()
{
    // Each change rewrites the settings file, so only what differs is touched: the layout saved as
    // it stands, as at every start, writes nothing.
    OBPreference prefs;
    // A hidden column's position must go, or SetUpColumns would bring the column back; its width
    // goes too, so it returns at the default width.
    for (const std::string& name : AllColumns()) {
        if (IsColumnShown(name))
            continue;
        prefs.Remove(WidthKey(name));
        prefs.Remove(PositionKey(name));
    }
    for (const OBTableColumn& column : GetVisibleColumns()) {
        prefs.SetLong(WidthKey(column.name), column.width);
        // Saved counting from 1: the leftmost column is stored as 1.
        prefs.SetLong(PositionKey(column.name), GetColumnIndex(column.name) + 1);
    }
}

bool OBSceneDynamicTable::IsColumnShown(const std::string& name)
{
    const std::vector<OBTableColumn> columns = GetVisibleColumns();
    return std::any_of(columns.begin(), columns.end(), [&](const OBTableColumn& column) { return column.name == name; });
}

OBTableColumn OBSceneDynamicTable::MakeColumn(const std::string& name)
{
    const int alignment = name == kOrder || name == kLength ? 2 : name == kColor ? 1 : 0;
    // The default stays in place when no width was saved.
    std::int32_t width = GetDefaultColumnWidth(name);
    OBPreference().GetLong(WidthKey(name), width);
    return {name, alignment, name == kColor ? 1 : 0, width};
}

OBSceneDynamicTable::SortedRow OBSceneDynamicTable::MakeRow(const OBParagraphRef& scene, SceneFacts facts,
                                                           int order) const
{
    // The script must be set: the heading is split with the separators and lists of its text.
    const OBSceneDynamicSceneHeading heading(facts.heading, mScript->GetText()->Data().Data());
    // The facts are moved in last. A braced list is evaluated from left to right, so the cells
    // have copied what they need by then.
    return {{TextCell(kOrder, std::to_string(order)),
            TextCell(kTitle, facts.title),
            TextCell(kIntro, heading.GetIntro()),
            TextCell(kLocation, heading.GetLocation()),
            TextCell(kTime, heading.GetTimeOfDay()),
            {kColor, std::string(), static_cast<float>(facts.color)},
            TextCell(kSceneNumber, facts.number),
            TextCell(kPage, std::string()),
            TextCell(kLength, std::string())},
            order, scene, mScript->GetText(), true, true, std::move(facts)};
}

OBSceneDynamicTable::SceneFacts OBSceneDynamicTable::FactsOf(const OBParagraphRef& scene, std::int32_t index) const
{
    const std::optional<OBGenericRange<int>> heading = mScript->HeadingRange(index);
    // The list's heading for this index doesn't start where the scene does, so the list is out of
    // date here and the slower reads through the scene itself are used.
    if (!heading || heading->mStart != scene.Offset())
        return {scene.Text(), scene.SceneTitle(), scene.ColorIndex(), scene.SceneNumberText()};
    // Looking the paragraph up again for each fact would cost more than all the rest of the row.
    const OBSPParagraphRun* run = scene.RunStartingAt(heading->mStart);
    OBSceneNumberMgr& numbers = mScript->GetText()->Data().Data().mSceneNumberMgr;
    return {scene.TextOf(*heading), run != nullptr ? run->GetSceneTitle() : std::string(), scene.ColorIndexOf(run),
            numbers.GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(heading->mStart))};
}

OBSceneDynamicTable::OffsetIndex OBSceneDynamicTable::ByOffset(const std::vector<SortedRow>& rows) const
{
    OffsetIndex index;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Offsets mean something only within one text. This also leaves out the rows of invalid
        // scenes, which have no text.
        if (rows[row].text == mScript->GetText())
            index.emplace_back(rows[row].scene.Offset(), row);
    }
    std::sort(index.begin(), index.end());
    return index;
}

OBSceneDynamicTable::SortedRow OBSceneDynamicTable::TakeOrMakeRow(const OBParagraphRef& scene, int order,
                                                                 std::vector<SortedRow>& old,
                                                                 const OffsetIndex& oldByOffset,
                                                                 std::int32_t shift) const
{
    // Such a row keeps its place in the count but has no cells, so every column shows the absent
    // cell.
    if (!scene.IsValid())
        return {{}, order, {}};
    SceneFacts facts = FactsOf(scene, order - 1);
    // A scene before the edit kept its offset; one after it moved by the length the edit added.
    for (const std::int32_t offset : {scene.Offset(), scene.Offset() - shift}) {
        // Pairs compare by offset and then by row, so searching with row 0 finds the first old row
        // at that offset.
        const auto found = std::lower_bound(oldByOffset.begin(), oldByOffset.end(), OffsetIndex::value_type(offset, 0));
        if (found == oldByOffset.end() || found->first != offset)
            continue;
        SortedRow& candidate = old[found->second];
        // Empty cells mean the row was already taken. Different facts mean that another scene, or
        // an edited one, now stands at this offset.
        if (candidate.cells.empty() || candidate.facts != facts)
            continue;
        SortedRow row = std::move(candidate);
        // Taken: no other scene may have it.
        candidate.cells.clear();
        // The page and length are measured again when next asked, as for a new row.
        for (OBTableCell& cell : row.cells) {
            if (cell.name == kOrder)
                cell.text = std::to_string(order);
            else if (cell.name == kPage || cell.name == kLength)
                cell.text.clear();
        }
        row.order = order;
        // The old reference belongs to the place before the edit. The text pointer can stay, as
        // ByOffset lets in only rows of this text.
        row.scene = scene;
        row.pageDue = true;
        row.lengthDue = true;
        return row;
    }
    return MakeRow(scene, std::move(facts), order);
}

std::vector<std::string> OBSceneDynamicTable::HeadingContext() const
{
    const OBSPTextData::Stored& lists = mScript->GetText()->Data().Data();
    std::vector<std::string> context{lists.mSceneIntroSeparator, lists.mTimeOfDaySeparator};
    for (const auto* list : {&lists.mSmartTypeTimesOfDay, &lists.mSmartTypeLocations}) {
        // An empty entry marks where each list starts. Without it, moving DAY from the times to an
        // otherwise empty list of locations would give the same result and keep outdated rows.
        context.emplace_back();
        for (const OBNameObject& entry : *list)
            context.push_back(entry.GetName());
    }
    return context;
}

const OBTableCell& OBSceneDynamicTable::CellOf(SortedRow& row, const std::string& column) const
{
    // Rows of another script's text give what they already hold; measuring them could reach a text
    // that is gone.
    if (mScript == nullptr || row.text != mScript->GetText())
        return FindCell(row, column);
    const auto fill = [&row, &column](bool& due, const std::string& name, auto measure) {
        // The name is tested first, so asking for another column leaves the mark alone. The mark
        // is cleared before measuring, so each value is measured once until the row is rebuilt.
        if (column != name || !std::exchange(due, false))
            return;
        const auto cell = std::find_if(row.cells.begin(), row.cells.end(),
                                       [&name](const OBTableCell& found) { return found.name == name; });
        if (cell != row.cells.end())
            cell->text = measure();
    };
    fill(row.pageDue, kPage, [&row] { return row.scene.PageLabel(); });
    fill(row.lengthDue, kLength, [&row] { return row.scene.LengthText(); });
    return FindCell(row, column);
}

bool OBSceneDynamicTable::RowLess(const std::string& column, const SortedRow& a, const SortedRow& b)
{
    const bool sceneOrder = a.order < b.order;
    // Pages follow scene order, and comparing labels as text would put 10 before 2. It also spares
    // laying out the script just to sort.
    if (column == kOrder || column == kPage || column == kSceneNumber)
        return sceneOrder;
    const OBTableCell& ca = FindCell(a, column);
    const OBTableCell& cb = FindCell(b, column);
    if (column == kColor)
        return ca.number == cb.number ? sceneOrder : ca.number < cb.number;
    if (ca.text == cb.text)
        return sceneOrder;
    if (column == kLength) {
        const double la = ParseEighths(ca.text);
        const double lb = ParseEighths(cb.text);
        return la == lb ? sceneOrder : la < lb;
    }
    // Names that differ only in case, such as Park and PARK, count as equal and fall back to scene
    // order.
    const int compared = OBStringUtil::CompareUpper(ca.text, cb.text);
    return compared == 0 ? sceneOrder : compared < 0;
}

void OBSceneDynamicTable::SortRows()
{
    std::string column = GetSortColumn();
    if (column.empty())
        column = kOrder;
    // Only the lengths are compared: rows by page keep the scenes' order.
    if (column == kLength)
        for (SortedRow& row : mRows)
            CellOf(row, column);
    const auto less = [&column](const SortedRow& a, const SortedRow& b) { return RowLess(column, a, b); };
    // Rows kept through an edit are mostly in place already; no two compare equal, so either way the order is one.
    if (!std::is_sorted(mRows.begin(), mRows.end(), less))
        std::sort(mRows.begin(), mRows.end(), less);
}

OBSceneDynamicTable::SortedRow* OBSceneDynamicTable::RowAt(int row)
{
    if (row < 0 || row >= static_cast<int>(mRows.size()))
        return nullptr;
    // Descending, display row 0 of 10 is the row at place 9. The pointer holds only until the rows
    // are next rebuilt or sorted.
    return IsAscending() ? &mRows[static_cast<std::size_t>(row)] : &mRows[mRows.size() - 1 - static_cast<std::size_t>(row)];
}

void OBSceneDynamicTable::SaveSortPreferences()
{
    OBPreference prefs;
    prefs.SetString(kSortByKey, GetSortColumn());
    prefs.SetBool(kSortOrderKey, IsAscending());
}
