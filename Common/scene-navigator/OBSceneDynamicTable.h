// The scene navigator's table without its view: one row per scene of the active pane's script, kept sorted by the
// chosen column, display rows mapped to scenes and back, the columns shown, and the column layout and sort kept in
// the preferences. The view's operations are filled in by the platform table.
#pragma once

#include "Common/script-text/OBParagraphRef.h"
#include "Core/Common/base/OBSubject.h"
#include "Core/Common/base/OBTableCell.h"
#include "Core/Common/base/OBTableColumn.h"
#include "Core/Common/values/OBGenericPoint.h"

#include <string>
#include <utility>
#include <vector>

class OBSPText;
class OBScript;

inline const std::string kTableSortChanged = "Table Sort Changed";

class OBSceneDynamicTable : public OBSubject {
public:
    // The column names, also their titles and their cells' names.
    static inline const std::string kOrder = "Order";
    static inline const std::string kTitle = "Title";
    static inline const std::string kIntro = "Intro";
    static inline const std::string kLocation = "Location";
    static inline const std::string kTime = "Time";
    static inline const std::string kColor = "Color";
    static inline const std::string kSceneNumber = "Scene #";
    static inline const std::string kPage = "Page";
    static inline const std::string kLength = "Length";

    // A scene's cells, in the order of AllColumns (none for a heading that is no longer valid), and its 1-based
    // place in the script, which breaks every tie of the sort. The page and length lay the text out up to the scene
    // and walk it: they are filled in when first asked, so that a table showing the first scenes of a long script
    // leaves the rest of it to be laid out at idle; only while the rows' text is the active pane's, as the text of a
    // script closed since may be gone.
    // What a scene's cells are made of beside its place.
    struct SceneFacts {
        std::string heading;
        std::string title;
        std::int32_t color = 0;
        std::string number;
        bool operator==(const SceneFacts&) const = default;
    };
    struct SortedRow {
        std::vector<OBTableCell> cells;
        int order = 0;
        OBParagraphRef scene;
        const OBSPText* text = nullptr;
        bool pageDue = false;
        bool lengthDue = false;
        SceneFacts facts;
    };

    OBSceneDynamicTable() = default;
    ~OBSceneDynamicTable() override = default;
    OBSceneDynamicTable(const OBSceneDynamicTable&) = delete;
    OBSceneDynamicTable& operator=(const OBSceneDynamicTable&) = delete;

    // The nine columns, in the order of the header menu and of a row's cells.
    static const std::vector<std::string>& AllColumns();
    static const std::vector<std::string>& DefaultColumns();
    static int DefaultWidth(const std::string& name);
    static std::string PositionKey(const std::string& name);
    static std::string WidthKey(const std::string& name);

    // The script of the active pane, or none.
    void UpdateScript();
    // Also rebuilds the script's scene list when it is out of date.
    void UpdateSceneList();
    bool ShowsScript(const OBScript* script) const { return script == mScript; }
    OBScript* GetScript() const { return mScript; }

    // A double click: shows the scene inspector in front; nothing below the last row (row -1).
    virtual void OpenRow(int row);
    // The absent cell past the rows, for an unknown column, or without a script.
    virtual OBTableCell GetCell(int row, const std::string& column);
    // Rows built again from the script's scene list; without a script the old ones stay. A row whose scene an edit
    // left as it was, only moved, keeps its cells and takes its new place.
    virtual void Rebuild();
    // Selects the scene's display row and shows it; no row of the scene clears the selection.
    virtual void SelectScene(const OBParagraphRef& scene);
    // The rows follow a changed sort column or direction, which is kept in the preferences.
    virtual void Resort();

    // A click: moves the active pane to the row's scene; nothing for row -1.
    void NavigateToRow(int row);
    int SceneIndexOfRow(int row);
    // Hides a shown column, or shows a hidden one at the end; "Order" always stays.
    void ToggleColumn(const std::string& name);
    // The header's menu of columns at a point of the screen.
    void ShowColumnMenu(const OBGenericPoint<int>& where);
    // The saved columns in their saved order, or the default ones when none were saved.
    void SetUpColumns();
    // A sort by a column that is not shown falls back to "Order".
    void LoadSortPreferences();
    // Only shown columns keep a position, so hidden ones stay hidden at the next start.
    void SaveColumnLayout();
    bool IsColumnShown(const std::string& name);
    OBTableColumn MakeColumn(const std::string& name);

    // The view. Shown columns in display order, each with its current width.
    virtual std::vector<OBTableColumn> GetVisibleColumns() = 0;
    virtual int GetDefaultColumnWidth(const std::string& name) { return DefaultWidth(name); }
    virtual std::string GetSortColumn() = 0;
    virtual bool IsAscending() = 0;
    // Whether the palette is on screen.
    virtual bool IsShowing() = 0;
    virtual void SetSort(const std::string& name, bool ascending) = 0;
    virtual void RemoveAllColumns() = 0;
    virtual void AddColumn(const OBTableColumn& column) = 0;
    virtual void RemoveColumn(const std::string& name) = 0;
    virtual void SelectRow(int row) = 0;
    virtual void ScrollRowToVisible(int row) = 0;
    virtual void ScrollToLastColumn() = 0;
    virtual void DeselectAll() = 0;
    // 0-based display position.
    virtual int GetColumnIndex(const std::string& name) = 0;
    virtual void SetRowCount(int count) = 0;

private:
    SortedRow MakeRow(const OBParagraphRef& scene, SceneFacts facts, int order) const;
    // Read through the heading the scene list found while the list is up to date, else through the scene.
    SceneFacts FactsOf(const OBParagraphRef& scene, std::int32_t index) const;
    // Old rows' scene offsets with their places, in offset order.
    using OffsetIndex = std::vector<std::pair<std::int32_t, std::size_t>>;
    // Rows of the active script's text; a closed script's rows find no scene.
    OffsetIndex ByOffset(const std::vector<SortedRow>& rows) const;
    // The old row of the scene, moved out of the rows, when it was made of the scene's facts as they are; else a new
    // row. The order is the scene's 1-based place.
    SortedRow TakeOrMakeRow(const OBParagraphRef& scene, int order, std::vector<SortedRow>& old,
                            const OffsetIndex& oldByOffset, std::int32_t shift) const;
    // What a heading's cells depend on beside the heading itself: the separators and the known times and locations.
    std::vector<std::string> HeadingContext() const;
    // The row's cell of the column, its page or length filled in first if still due.
    const OBTableCell& CellOf(SortedRow& row, const std::string& column) const;
    // Scene order breaks every tie, so no two rows compare equal and none is lost.
    static bool RowLess(const std::string& column, const SortedRow& a, const SortedRow& b);
    void SortRows();
    // The row shown at a display row, null past the rows.
    SortedRow* RowAt(int row);
    void SaveSortPreferences();

    // Always ascending; a descending sort only maps display rows from the end.
    std::vector<SortedRow> mRows;
    OBScript* mScript = nullptr;
    // Of the script the rows were made from, to find a moved scene's old row.
    std::int32_t mRowsTextLength = 0;
    std::vector<std::string> mRowsHeadingContext;
};
