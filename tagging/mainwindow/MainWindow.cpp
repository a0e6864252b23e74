/*
 * Runs the main window: opening, saving, importing and closing a script, showing scenes, and
 * tagging or clearing elements. The document, current selection and dialog answers live in App;
 * methods read the chosen rows, change the document, then rebuild lists from it. Choosing a scene
 * goes through SceneHeadingLB_Change and ShowScene to DisplayCategories, which chooses a category
 * row again; that choice reaches ShowCategoryContents and fills both element lists. The
 * constructor only builds the controls: Init must follow to create a document and size the window.
 */
#include "tagging/mainwindow/MainWindow.h"

#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBFileVersion.h"
#include "Core/Common/files/OBNameOccupant.h"
#include "platform/drawing/DrawingDisplays.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/FileDialog.h"
#include "platform/rbframework/MenuItem.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/files/FileProgress.h"
#include "tagging/files/FileTypes.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/files/ScheduleExporter.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/mainwindow/AllElementsControlGroup.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CanvasScroller.h"
#include "tagging/mainwindow/CastTagging.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/ElementControlGroup.h"
#include "tagging/mainwindow/ElementListBox.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/mainwindow/StyledListBox.h"
#include "tagging/mainwindow/WindowBackdropCanvas.h"
#include "tagging/model/Document.h"
#include "tagging/model/ElementScene.h"
#include "tagging/model/SceneInfo.h"
#include "tagging/model/SceneNumbers.h"
#include "tagging/model/ScriptParagraph.h"
#include "tagging/shell/App.h"
#include "tagging/shell/ConfirmExitWindow.h"
#include "tagging/shell/TestWindow.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr const char* kSearchingScenes = "Searching Scenes...";
constexpr const char* kSaveAsButton = "Save As...";

constexpr int kDesignWidth = 1003;
constexpr int kDesignHeight = 660;
constexpr int kLeastDesignSize = 64;
constexpr int kMostSize = 32000;
constexpr int kCaptionSize = 10;
constexpr int kScriptSize = 12;
constexpr std::string_view kScriptExtension = ".obx";

// Returns the control so that set-up calls can be chained. Controls placed with `visible` false
// are shown later, by InitControls or EnableMenus for the panes and the save button.
template <typename T>
T& Placed(T& control, int left, int top, int width, int height, bool visible = true)
{
    control.SetBounds(left, top, width, height);
    control.SetVisible(visible);
    return control;
}

template <typename T>
T& InSystemFont(T& control)
{
    control.SetTextFont("System");
    control.SetTextSize(kCaptionSize);
    return control;
}

void SetUpSceneList(SceneListBox& list)
{
    list.SetTextFont("Courier Ombrel");
    list.SetTextSize(kScriptSize);
    list.SetColumnCount(1);
    list.SetHasHeading(true);
    // No column is sorted at first, so the scenes stand in the order they are added, which is
    // script order.
    list.SetSortedColumn(-1);
    list.SetSelectionType(Listbox::SelectionType::Single);
    list.SetScrollBarVertical(true);
    list.SetScrollBarHorizontal(false);
    list.SetColumnsResizable(true);
}

} // namespace

MainWindow::MainWindow()
{
    Layout();
    CreateControls();
}

MainWindow& MainWindow::Shared()
{
    auto& window = Window::Instance<MainWindow>();
    // Shown once: every command and change of the modified flag comes through here, and must not bring the
    // window in front of a dialog.
    if (!window.Visible())
        window.Show();
    return window;
}

void MainWindow::Layout()
{
    SetMenuBar(&App::Current().GetMenu());
    SetTitle(kTitle);
    SetFrame(Frame::Document);
    // A loose limit for building the window; InitializeWindow puts the preferences' least size in
    // its place.
    SetMinimumSize(kLeastDesignSize, kLeastDesignSize);
    SetMaximumSize(kMostSize, kMostSize);
    SetWidth(kDesignWidth);
    SetHeight(kDesignHeight);
}

void MainWindow::CreateControls()
{
    Placed(Add<WindowBackdropCanvas>("BackdropCanvas"), 724, 486, 100, 100, false);
    Placed(Add<ScriptCanvasControlGroup>("SCCG"), 13, 170, 642, 478);
    SetUpSceneList(Placed(Add<SceneListBox>("SceneHeadingLB"), 3, 26, 627, 138));
    CreateButtonRow();
    CreatePanes();
    // Last, because it looks up by name the controls the calls above have added.
    BindHandlers();
}

void MainWindow::CreateButtonRow()
{
    InSystemFont(Placed(Add<CheckBox>("TestModeCB", "test mode"), 226, 2, 74, 20)).SetValue(false);
    // Disabled while the rows are in script order; SceneHeadingLB_SortColumn enables it.
    Placed(Add<QuendarBevelButton>("ScriptOrderPB", "Sort &by Script Order"), 3, 2, 110, 22).SetEnabled(false);
    Placed(Add<QuendarBevelButton>("SavePB", "Save Changes"), 121, 2, 93, 22, false).SetEnabled(false);
    auto& debug = InSystemFont(Placed(Add<StaticText>("QuendarDebugField", "QUENDAR DEBUG!!!"), 312, 2, 283, 20));
    debug.SetBold(true);
    debug.SetUnderline(true);
    debug.SetTextAlign(StaticText::Align::Left);
    debug.SetTextColor(Color(0xFF, 0x1D, 0x08));
}

void MainWindow::CreatePanes()
{
    Placed(Add<AllElementsControlGroup>("AECG"), 821, 20, 155, 201, false);
    Placed(Add<CategoryControlGroup>("CCG"), 657, 20, 180, 166, false);
    Placed(Add<ElementControlGroup>("ECG"), 657, 198, 152, 189, false);
    // The two lists that take dropped script text here are these; the all-elements list shares the
    // drop handler but is not told to accept drops.
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetAcceptsDrops(true);
    Named<ElementControlGroup>("ECG").ElementLB().SetAcceptsDrops(true);
}

void MainWindow::BindHandlers()
{
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    scenes.Change = [this] { SceneHeadingLB_Change(); };
    scenes.SortColumn = [this](int column) { return SceneHeadingLB_SortColumn(column); };
    Named<QuendarBevelButton>("ScriptOrderPB").Action = [this] { ScriptOrderPB_Action(); };
    Named<CheckBox>("TestModeCB").Action = [this] { TestModeCB_Action(); };
    Named<QuendarBevelButton>("SavePB").Action = [this] { SavePB_Action(); };
}

void MainWindow::Init()
{
    // A program already on its way out gets no document and no panes.
    if (App::Current().ExitProgram)
        return;
    Named<CheckBox>("TestModeCB").SetVisible(App::Current().QuendarDebug);
    InitializeWindow();
}

void MainWindow::InitializeWindow()
{
    App& app = App::Current();
    SetCloseBox(false);
    Named<StaticText>("QuendarDebugField").SetVisible(app.QuendarDebug);
    app.TestMode = Named<CheckBox>("TestModeCB").Value();
    // The empty document must be in place before the calls below: EnableMenus reads its modified
    // flag. With no OBXFile beside it, SaveOBXDocument has nothing to write and returns.
    SetDocument(std::make_unique<Document>());
    app.OBXFile.reset();
    EnableMenus(true);
    SetTitle(kTitle);
    Named<ScriptCanvasControlGroup>("SCCG").InitializeScriptFields();
    SetMinimumSize(PreferenceClass::kLeastWindowWidth, PreferenceClass::kLeastWindowHeight);
    InitControls();
    Named<SceneListBox>("SceneHeadingLB").DeleteAllRows();
    Named<ScriptCanvasControlGroup>("SCCG").Clear();
    app.Doc().ZAZCategoryList.LoadDefaultCategories();
}

void MainWindow::InitControls()
{
    Named<ElementControlGroup>("ECG").SetVisible(true);
    Named<AllElementsControlGroup>("AECG").SetVisible(true);
    Named<CategoryControlGroup>("CCG").SetVisible(true);
    // The order counts: the controls are measured against the window's width and height, and the
    // columns against the controls.
    SetWindowWidth();
    SetControlSizes();
    SetColumnWidths();
}

void MainWindow::SetDocument(std::unique_ptr<Document> document)
{
    App::Current().SetDoc(std::move(document));
}

void MainWindow::Event_Activate()
{
    // An empty file name means that no script is open, so there is no scene to add an element to.
    if (App::Current().Doc().FileName.empty())
        return;
    Named<ElementControlGroup>("ECG").AddElementPB().SetEnabled(true);
}

bool MainWindow::Event_CancelClose(bool appQuitting)
{
    App& app = App::Current();
    // False lets the window close. When the whole program is quitting, no question is asked here.
    if (appQuitting)
        return false;
    // Without unsaved changes, closing is agreed at once. Otherwise the dialog's answer is read
    // back from ExitProgram, and the window stays open unless that became true.
    if (!app.ExitProgram) {
        if (app.Doc().FileDirty())
            ConfirmExitWindow::ShowModal(false);
        else
            app.ExitProgram = true;
    }
    return !app.ExitProgram;
}

void MainWindow::Event_Resized()
{
    ResizeMe();
    RefreshMe();
}

// The window has no close box; should the system close it all the same, the program ends with it rather than
// running on with no window.
void MainWindow::Closed()
{
    App& app = App::Current();
    if (app.AutoQuit)
        app.Quit();
}

void MainWindow::SetTestMode()
{
    App& app = App::Current();
    app.TestMode = Named<CheckBox>("TestModeCB").Value();
    // Done whether test mode goes on or off; the test window and the index dump are wanted only
    // when it goes on.
    SetColumnWidths();
    if (app.TestMode) {
        Window::Instance<TestWindow>().LoadLists(app.Doc());
        app.Doc().ElementSceneList.DebugIndexes();
    }
}

void MainWindow::SavePB_Action()
{
    static_cast<void>(SaveOBXDocument());
}

void MainWindow::DocumentDirtyDidChange(bool dirty)
{
    Named<QuendarBevelButton>("SavePB").SetEnabled(dirty);
}

void MainWindow::EnableMenus(bool noDocument)
{
    // The argument says that no script is open: EnableMenus(true) disables closing, exporting and
    // printing, EnableMenus(false) enables them. Quitting and the preferences are available either
    // way.
    Menu& menu = App::Current().GetMenu();
    menu.SetTag({"FileClose", "FileExportToZAZ", "PrintSceneReport", "PrintElementReport"},
                noDocument ? Menu::kDisable : Menu::kEnable);
    menu.SetTag({"FileQuit", "PreferenceMenu"}, Menu::kEnable);
    auto& save = Named<QuendarBevelButton>("SavePB");
    save.SetVisible(true);
    save.SetEnabled(App::Current().Doc().FileDirty());
}

void MainWindow::SetWindowWidth()
{
    const App& app = App::Current();
    // A copy: the base size set first must not reach the stored size read after it.
    const PreferenceClass stored = App::Current().Prefs();
    // Zero or less counts as no stored place, and the window's present one is used.
    const int left = stored.MainWindowLeft > 0 ? stored.MainWindowLeft : Left();
    const int top = stored.MainWindowTop > 0 ? stored.MainWindowTop : Top();
    // The stored place comes from a file: one that would hide the title bar leaves the toolkit's.
    if (TitleBarOnAScreen(left, top, stored.MainWindowWidth)) {
        SetLeft(left);
        SetTop(top);
    }
    // The least size is set first and the stored one over it.
    SetWidth(app.MainWindowMinWidth);
    SetHeight(app.MainWindowMinHeight);
    SetWidth(stored.MainWindowWidth);
    SetHeight(stored.MainWindowHeight);
}

bool MainWindow::TitleBarOnAScreen(int left, int top, int width)
{
    for (const Drawing::Display& display : Drawing::ActiveDisplays()) {
        // On a display free from 0 to 1440 across and 25 to 900 down, a window 1003 wide at left
        // -500 passes, as 503 of it shows. Left 1500 or top 10 fails. Touching one display is
        // enough; with no display the answer is false.
        const Drawing::Rect& area = display.available;
        if (top >= area.top && top < area.bottom && left < area.right && left + width > area.left)
            return true;
    }
    return false;
}

void MainWindow::SetControlSizes()
{
    // Each step reads what earlier ones placed: the scene list hangs under the save button, the
    // category pane needs the heights of scene list and script pane, the element pane hangs under
    // the category pane, and the all-elements pane stands right of it. Changing the order would
    // size a pane by its neighbour's old place.
    auto& save = Named<QuendarBevelButton>("SavePB");
    save.SetTop(1);
    save.SetLeft(1);
    auto& order = Named<QuendarBevelButton>("ScriptOrderPB");
    order.SetTop(save.Top());
    order.SetLeft(save.Left() + save.Width());
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    scenes.SetTop(save.Top() + save.Height());
    scenes.SetLeft(1);
    scenes.ResizeMe();
    Named<ScriptCanvasControlGroup>("SCCG").ResizeMe();
    Named<CategoryControlGroup>("CCG").ResizeMe();
    Named<ElementControlGroup>("ECG").ResizeMe();
    Named<AllElementsControlGroup>("AECG").ResizeMe();
    Named<WindowBackdropCanvas>("BackdropCanvas").ResizeMe();
    Named<AllElementsControlGroup>("AECG").AllElementLB().Init();
    StoreGeometry();
}

void MainWindow::StoreGeometry()
{
    // Only the preferences in memory change here; SetWindowWidth reads them back.
    PreferenceClass& prefs = App::Current().Prefs();
    prefs.MainWindowHeight = Height();
    prefs.MainWindowWidth = Width();
    prefs.MainWindowLeft = Left();
    prefs.MainWindowTop = Top();
}

void MainWindow::RefreshMe()
{
    Named<SceneListBox>("SceneHeadingLB").Refresh();
}

void MainWindow::SetColumnWidths()
{
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetColumnWidths();
    auto& elements = Named<ElementControlGroup>("ECG").ElementLB();
    // Init sets up the columns, so the sorting and heading are set after it. The same holds for
    // the all-elements list below, where Init also puts back default headings and SetHeading then
    // shows the one for the current mode.
    elements.Init();
    elements.SetSortedColumn(0);
    elements.SetColumnSortDirection(2, Listbox::kDescending);
    elements.SetHeading(-1, "Elements");
    auto& all = Named<AllElementsControlGroup>("AECG").AllElementLB();
    all.Init();
    all.SetColumnSortDirection(2, Listbox::kAscending);
    all.SetHeading();
}

std::optional<std::int32_t> MainWindow::ChosenScene() const
{
    // Unlike SelectedSceneKey, this makes a choice: with scenes but no chosen row it selects row
    // 0, which can run the whole showing of that scene. Empty comes back when there are no scenes.
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    if (scenes.ListCount() == 0)
        return std::nullopt;
    if (scenes.ListIndex() < 0)
        scenes.SetListIndex(0);
    return SelectedSceneKey();
}

std::optional<std::int32_t> MainWindow::SelectedSceneKey() const
{
    return SelectedID(Named<SceneListBox>("SceneHeadingLB"), 0);
}

std::optional<std::int32_t> MainWindow::SelectedCategoryID() const
{
    return SelectedID(Named<CategoryControlGroup>("CCG").ZAZCategoryLB(), StyledListBox::kIDColumn);
}

std::optional<std::int32_t> MainWindow::SelectedID(const Listbox& list, int column)
{
    // The IDs are kept as text in the cells. No chosen row gives an empty result, which callers
    // must tell apart from an ID of 0.
    const int row = list.ListIndex();
    if (row < 0)
        return std::nullopt;
    return RBString::ToInteger(RBString::Val(list.Cell(row, column)));
}

void MainWindow::AskAddElement()
{
    // A scene is required, a category is not: the dialog gets an empty value when none is chosen.
    if (const std::optional<std::int32_t> scene = SelectedSceneKey())
        ShowAddElementWindow(SelectedCategoryID(), *scene);
}

void MainWindow::SelectCategoryRow(int row)
{
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetListIndex(row);
}

void MainWindow::ShowSceneAgain()
{
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    scenes.GotoScene(scenes.ListIndex());
}

std::int32_t MainWindow::SceneKeyOfRow(int row) const
{
    // Column 0 holds the ID of the scene's heading paragraph, which is the scene's key throughout
    // the document's lists. The row must exist, as it is not tested here.
    return RBString::ToInteger(RBString::Val(Named<SceneListBox>("SceneHeadingLB").Cell(row, 0)));
}

void MainWindow::AddElementToList(std::string_view categoryName)
{
    // The two overloads differ in what happens to the category row afterwards. This one leaves the
    // user's row alone, because CategoryListBox overrides SetIndexToCategory by ID to do nothing;
    // the other one selects the category by its ID.
    const std::int32_t categoryID = App::Current().Doc().ZAZCategoryList.GetCategoryByName(categoryName);
    TagFromRow(Named<SceneListBox>("SceneHeadingLB").ListIndex(), categoryName,
               [&] { Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetIndexToCategory(categoryID); });
}

void MainWindow::AddElementToList(int sceneRow, std::int32_t categoryID)
{
    const auto category = App::Current().Doc().ZAZCategoryList.GetCategoryByID(categoryID);
    if (!category)
        return;
    // Name and ID are both taken from the category found, since the lookup can return the first
    // category for an unknown ID. The tag and the selected row thus agree.
    TagFromRow(sceneRow, category->GetText(),
               [&] { Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SelectCategoryByID(category->ID()); });
}

void MainWindow::TagFromRow(int sceneRow, std::string_view categoryName, const std::function<void()>& selectCategory)
{
    App& app = App::Current();
    // An empty element text would file an element no one can see or clear.
    if (app.CurrentSelection().GetElementText().empty())
        return;
    const std::string name(categoryName);
    auto& pane = Named<ScriptCanvasControlGroup>("SCCG");
    // Kept before anything is tagged, as showing other scenes moves the script; DrawPage puts the
    // page back to it below.
    const int scroll = pane.ScrollBar().Value();
    const bool searchAll = app.Prefs().SearchPref == 1;
    // False means that the user stopped the search, so neither the other scenes nor the category
    // row are touched.
    if (TagElement(sceneRow, name)) {
        // Without selected text there is nothing to look for in other scenes, even when the
        // preference asks for a search. The element is then filed for this scene alone.
        if (searchAll && app.CurrentSelection().GetSelLength() > 0) {
            SearchForElement(name);
        } else {
            selectCategory();
            DisplayCategories();
        }
    }
    if (searchAll)
        Named<SceneListBox>("SceneHeadingLB").SetListIndex(sceneRow);
    pane.DrawPage(0, scroll, false);
    DisplayCategories();
    // Reset last, because TagElement, RecordTag and the search all read the selection.
    app.SetCurrentSelection(1, 1, 0, 0, "");
}

bool MainWindow::TagElement(int sceneRow, std::string_view categoryName)
{
    App& app = App::Current();
    const auto category = app.Doc().ZAZCategoryList.GetCategoryByID(
        app.Doc().ZAZCategoryList.GetCategoryByName(categoryName));
    // A row of -1, no scene chosen, counts as the first row.
    const int row = std::max(sceneRow, 0);
    // The result says whether a search may go on, not whether something was tagged: an unknown
    // category or a row past the end gives true, and so does a plain refusal below. Only a refusal
    // that also aborts the search gives false.
    if (!category || row >= Named<SceneListBox>("SceneHeadingLB").ListCount())
        return true;
    const std::int32_t sceneKey = SceneKeyOfRow(row);
    const CurrentSelectionData& selection = app.CurrentSelection();
    if (selection.GetSelLength() > 0)
        Named<ScriptCanvasControlGroup>("SCCG").SetSelection(selection.GetWhichField());
    if (app.Prefs().ConfirmPref == 1) {
        // Cleared before the dialog, so that closing it without an answer counts as a refusal and
        // an earlier yes is not used again.
        app.AddElementConfirmed = false;
        ShowConfirmAddWindow(selection.GetElementText(), std::string(categoryName), category->TextColor());
        if (!app.AddElementConfirmed)
            return !app.AbortElementSearch;
    }
    RecordTag(sceneKey, categoryName);
    return true;
}

void MainWindow::RecordTag(std::int32_t sceneKey, std::string_view categoryName)
{
    App& app = App::Current();
    // With selected text the whole selection goes to the document; with typed text only the
    // element's name does. Nothing is redrawn here, which lets the search call it for many scenes.
    const CurrentSelectionData& selection = app.CurrentSelection();
    if (!app.Doc().ZAZCategoryList.GetCategoryByID(app.Doc().ZAZCategoryList.GetCategoryByName(categoryName)))
        return;
    // An instance of no text would stand where the real one is later tagged, and keep it out.
    if (selection.GetSelLength() > 0)
        app.Doc().AddElementToListSilently(sceneKey, categoryName, selection);
    else
        app.Doc().AddElementToElementList(sceneKey, categoryName, selection.GetElementText());
}

void MainWindow::SearchForElement(std::string_view categoryName)
{
    App& app = App::Current();
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    // Read once before the loop, because GotoScene moves the list away from the starting row. That
    // scene has been tagged already by TagFromRow and is passed over.
    const int start = scenes.ListIndex();
    const int last = scenes.ListCount() - 1;
    FileProgress& progress = app.Progress();
    // The maximum is one less than the number of rows because the starting row takes no step: 5
    // scenes give a maximum of 4 and 4 updates.
    progress.Show(kSearchingScenes, "", last);
    const ScriptParagraphListManager& paragraphs = app.Doc().ParagraphList;
    for (int row = 0; row <= last; ++row) {
        if (row == start)
            continue;
        const std::int32_t heading = paragraphs.GetParagraphOffsetByID(SceneKeyOfRow(row));
        // The search's text is copied: a find replaces the selection's.
        const std::string text = app.CurrentSelection().GetSelText();
        // A find is written into the current selection, and TagElement and RecordTag then take the
        // place to tag from there. A heading of -1, not in the script, is passed over.
        if (heading >= 0 && paragraphs.DoesSceneContainText(heading, text, app.CurrentSelection())) {
            if (app.Prefs().ConfirmPref == 1) {
                // The scene is shown before the question, so that the user sees the text asked
                // about.
                scenes.GotoScene(row);
                if (!TagElement(row, categoryName))
                    break;
            } else {
                // No one is asked, so the scene need not be shown: the list returns to the first row after.
                RecordTag(SceneKeyOfRow(row), categoryName);
            }
        }
        progress.Update(1);
    }
    progress.Close();
}

bool MainWindow::ClearElement(std::int32_t categoryID, std::int32_t elementID, std::int32_t sceneKey)
{
    App& app = App::Current();
    Document& document = app.Doc();
    const auto element = document.ZAZElementList.GetItemByElementID(elementID);
    const auto category = document.ZAZCategoryList.GetCategoryByID(categoryID);
    if (!element || !category)
        return false;
    // The dialog's answer comes back here: 1 clears the element from the one scene, 2 from all,
    // and 0, set beforehand, stands for no answer.
    app.ClearElementType = 0;
    ShowConfirmDeleteWindow(element->Text(), category->TextColor());
    if (app.ClearElementType == 2) {
        const auto& scenes = Named<SceneListBox>("SceneHeadingLB");
        FileProgress& progress = app.Progress();
        progress.Show(kSearchingScenes, "", scenes.ListCount() - 1);
        for (int row = 0; row < scenes.ListCount(); ++row) {
            // Every row is tried, whether or not the scene has the element.
            ClearElementFromScene(SceneKeyOfRow(row), categoryID, elementID);
            progress.Update(1);
        }
        progress.Close();
        document.ZAZElementList.ClearElement(elementID);
    } else if (app.ClearElementType == 1) {
        ClearElementFromScene(sceneKey, categoryID, elementID);
        // The element itself goes only when no scene holds it any more: tagged in scenes 3 and 7
        // and cleared from 3, it stays; cleared from 7 too, it is removed.
        std::vector<std::shared_ptr<ScriptParagraph>> scenesLeft;
        document.ElementSceneList.GetAllScenesForElement(elementID, scenesLeft);
        if (scenesLeft.empty())
            document.ZAZElementList.ClearElement(elementID);
    } else {
        return false;
    }
    document.SetDirty(true);
    // The script pane is redrawn and the lists rebuilt only after the document has changed, as
    // both are made from it.
    RefreshScriptPane();
    DisplayCategories();
    return true;
}

void MainWindow::ClearElementFromScene(std::int32_t sceneKey, std::int32_t categoryID, std::int32_t elementID)
{
    Document& document = App::Current().Doc();
    // The marks in the text and the scene's link go together. The element stays in the element
    // list, so callers decide whether to remove it.
    document.ElementInstanceList.ClearElementInstance(sceneKey, categoryID, elementID);
    document.ElementSceneList.Clear(sceneKey, categoryID, elementID);
}

void MainWindow::ClearElementSilently(std::int32_t categoryID, std::int32_t elementID)
{
    auto& pane = Named<ScriptCanvasControlGroup>("SCCG");
    // Asks nothing and does not mark the document as changed; the caller has to, as ClearCategory
    // does. The scroll position is kept so that the redrawn page does not jump.
    const int scroll = pane.ScrollBar().Value();
    const auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    for (int row = 0; row < scenes.ListCount(); ++row)
        ClearElementFromScene(SceneKeyOfRow(row), categoryID, elementID);
    App::Current().Doc().ZAZElementList.ClearElement(elementID);
    pane.DrawPage(0, scroll, false);
    DisplayCategories();
}

void MainWindow::ClearCategory(std::int32_t categoryID, const std::vector<std::shared_ptr<ElementScene>>& entries,
                               ProgressBar& bar)
{
    Document& document = App::Current().Doc();
    // The bar runs over the positions from 0: three entries give a maximum of 2.
    bar.SetMaximum(static_cast<int>(entries.size()) - 1);
    bar.SetVisible(true);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // An element tagged in several scenes can have several entries. The first one clears it
        // everywhere, and for the rest the element is no longer found and they are passed over.
        const std::int32_t elementID = entries[index]->GetElementID();
        const auto category = document.ZAZCategoryList.GetCategoryByID(categoryID);
        // The lookup falls back on the first category; only this one's elements go.
        if (category && category->ID() == categoryID && document.ZAZElementList.GetItemByElementID(elementID)) {
            ClearElementSilently(categoryID, elementID);
            document.SetDirty(true);
        }
        bar.SetValue(static_cast<int>(index));
        bar.Refresh();
    }
    // After the loop, since each pass still looks the category up by its ID.
    document.ZAZCategoryList.DeleteCategory(categoryID);
    document.SetDirty(true);
    ShowSceneAgain();
    DisplayCategories();
}

bool MainWindow::SceneHeadingLB_SortColumn(int column)
{
    // Column 0 holds the script order, so sorting by another column is what makes the button
    // useful. False leaves the sorting to the list.
    if (column > 0)
        Named<QuendarBevelButton>("ScriptOrderPB").SetEnabled(true);
    return false;
}

void MainWindow::SceneHeadingLB_Change()
{
    const auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    // Emptying the list can also report a change, and there is no scene to show then.
    if (scenes.ListCount() < 1 || scenes.ListIndex() < 0)
        return;
    App& app = App::Current();
    if (app.Debugger)
        app.Debugger->WriteDebug("SceneHeadingLB change event");
    // Autosave type 0 saves here, when another scene is chosen; type 1 saves by the timer that
    // PreferencesTrigger starts. InhibitAutosave is held while a script is being opened or
    // displayed, when the row changes without the user.
    const PreferenceClass& prefs = app.Prefs();
    // A failed save has told the user; the scene is shown all the same.
    if (!scenes.InhibitAutosave && prefs.Autosave == 1 && prefs.AutosaveType == 0 && app.Doc().FileDirty())
        static_cast<void>(SaveOBXDocument());
    ShowScene();
}

void MainWindow::ScriptOrderPB_Action()
{
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    // Not through the heading: a press on the sorted column turns its direction over.
    scenes.SetSortedColumn(0);
    // Ascending scene keys in column 0 are script order. The button then disables itself until
    // another column is sorted.
    scenes.SetColumnSortDirection(0, Listbox::kAscending);
    scenes.Sort();
    Named<QuendarBevelButton>("ScriptOrderPB").SetEnabled(false);
}

void MainWindow::ShowScene()
{
    auto& pane = Named<ScriptCanvasControlGroup>("SCCG");
    // Emptied before the scene is looked up, so that with no scene chosen, or a key not in the
    // script, the pane stays empty instead of showing the last scene.
    pane.Clear();
    const ScriptParagraphListManager& paragraphs = App::Current().Doc().ParagraphList;
    const std::optional<std::int32_t> key = SelectedSceneKey();
    const std::int32_t heading = key ? paragraphs.GetParagraphOffsetByID(*key) : -1;
    if (heading < 0)
        return;
    const auto& list = paragraphs.List();
    const std::int32_t headingCode = paragraphs.SceneHeadingCode();
    const ScriptElementListManager& elements = App::Current().Doc().ScriptElementList;
    const auto add = [&](const ScriptParagraph& paragraph) {
        pane.AddParagraph(paragraph, elements.PrintedText(paragraph));
    };
    add(*list[static_cast<std::size_t>(heading)]);
    // Stops at the next heading or the end of the script: with headings at 10 and 14, paragraphs
    // 10 to 13 are shown. All are added before ShowPage lays them out.
    for (auto next = list.begin() + heading + 1; next != list.end() && (*next)->GetElementType() != headingCode; ++next)
        add(**next);
    pane.ShowPage();
    DisplayCategories();
}

void MainWindow::RefreshScriptPane()
{
    Named<ScriptCanvasControlGroup>("SCCG").ReDrawPage();
}

void MainWindow::DisplayCategories()
{
    // Asked before the rows are touched: choosing a first scene can run this very method through
    // the scene's Change handler.
    const std::optional<std::int32_t> scene = ChosenScene();
    const Document& document = App::Current().Doc();
    auto& categories = Named<CategoryControlGroup>("CCG").ZAZCategoryLB();
    // Read before the rows are deleted. Row 4 becomes 3 when the list now ends at 3, -1 becomes 0,
    // and an empty list gives its last index.
    const int chosen = categories.ListIndex();
    categories.DeleteAllRows();
    ElementSceneListManager::Elements found;
    for (std::int32_t position = 0; position <= document.ZAZCategoryList.GetUbound(); ++position) {
        const auto category = document.ZAZCategoryList.GetCategoryBySortorder(position);
        found.clear();
        if (scene)
            document.ElementSceneList.GetElementsInSceneByCategory(*scene, category->ID(), found);
        // The row is given the last index and not the count: three elements give 2, none gives -1.
        // Without a scene each category gets -1.
        categories.AddARow(static_cast<std::int32_t>(found.size()) - 1, category->ID(), category->GetText());
    }
    // The position is kept, not the category: a reordered list keeps the same row chosen, and one that lost
    // its last row chooses the new last, so that the element panes never show a deleted category's elements.
    categories.SetListIndex(std::min(std::max(chosen, 0), categories.LastIndex()));
    categories.SetEnabled(true);
    // After the row was chosen above, because that choice refills both lists.
    Named<ElementControlGroup>("ECG").ElementLB().Sort();
    Named<AllElementsControlGroup>("AECG").AllElementLB().Sort();
}

void MainWindow::ShowCategoryContents(std::int32_t categoryID)
{
    LoadElementListBox(categoryID);
    Named<CategoryControlGroup>("CCG").CatClearPB().SetEnabled(true);
    // The element rows were made anew without a selection: the buttons follow.
    Named<ElementControlGroup>("ECG").ElementLB_Change();
}

void MainWindow::LoadElementListBox(std::int32_t categoryID)
{
    const std::optional<std::int32_t> scene = ChosenScene();
    const Document& document = App::Current().Doc();
    auto& elements = Named<ElementControlGroup>("ECG").ElementLB();
    auto& all = Named<AllElementsControlGroup>("AECG").AllElementLB();
    // Both lists are emptied before the test, so that without a scene or a category no old rows
    // stay.
    elements.DeleteAllRows();
    all.DeleteAllRows();
    const auto category = document.ZAZCategoryList.GetCategoryByID(categoryID);
    if (scene && category) {
        const ElementSceneListManager& links = document.ElementSceneList;
        ElementSceneListManager::Elements found;
        links.GetElementsInSceneByCategory(*scene, category->ID(), found);
        elements.SetHeading(-1, "'" + category->GetText() + "' in current scene ");
        // Written at each load, since the category's name is part of one heading and Init puts
        // defaults back.
        all.HeadingString[AllElementsListBox::kScene] = "All elements in the current scene";
        all.HeadingString[AllElementsListBox::kCategory] = "All '" + category->GetText() + "' in the script";
        all.HeadingString[AllElementsListBox::kScript] = "All elements in the script";
        for (const auto& element : found)
            elements.AddARow(element->Text(), element->ElementID(), category->ID());
        // The same vector serves both lists, so the scene's elements must go before the second
        // load.
        found.clear();
        if (all.ListMode == AllElementsListBox::kScene)
            links.GetAllElementsFromScene(*scene, found);
        else if (all.ListMode == AllElementsListBox::kCategory)
            links.GetAllElementsInCategory(category->ID(), found);
        else if (all.ListMode == AllElementsListBox::kScript)
            links.GetAllElementsInScript(found);
        // The category is taken from each element, because two of the modes mix categories; the
        // first list can use the chosen one for every row.
        for (const auto& element : found)
            all.AddARow(element->Text(), element->ElementID(), element->Category());
    }
    elements.Sort();
    all.Sort();
    // Last, so that it shows the heading just written for the current mode.
    all.SetHeading();
}

void MainWindow::OpenOBXDocument()
{
    FileDialog dialog(FileDialog::Purpose::Open);
    dialog.mTitle = "Open";
    dialog.mPromptText = "Select a Ombrel file";
    dialog.mFilters = {FileTypes::OmbrelDocumentObx()};
    dialog.mInitialFolder = ScriptFolder();
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    // Displaying the script chooses its first scene, which would otherwise set off the autosave
    // for a change of scene.
    scenes.InhibitAutosave = true;
    if (const auto chosen = dialog.ShowModal()) {
        if (ReadOBXFile(*chosen)) {
            DisplayDocument(true);
            Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetListIndex(0);
        } else {
            static_cast<void>(CloseFile());
        }
    }
    scenes.InhibitAutosave = false;
    PreferencesTrigger();
}

bool MainWindow::ReadOBXFile(const FolderItem& item)
{
    App& app = App::Current();
    std::unique_ptr<Document> document;
    std::unique_ptr<OBXFileIO> reader;
    const auto read = [&] {
        // Each call makes a new document and a new reader, so the second reading takes nothing
        // over from the first. The default categories are loaded before the file is read into the
        // document.
        document = std::make_unique<Document>();
        document->ZAZCategoryList.LoadDefaultCategories();
        reader = std::make_unique<OBXFileIO>(app.Progress(), OBXFileIO::InstalledStationery());
        return reader->LoadXML(item, *document);
    };
    // Read before the open script is closed, so that a file that cannot be read leaves it open; read again
    // after, as closing may have saved this very file.
    if (!read())
        return false;
    if (app.OBXFile && (!CloseFile() || !read()))
        return false;
    // App gets the new reader and document only here, after the reading has succeeded. The hook
    // lets the reader offer Save As through this window.
    app.OBXFile = std::move(reader);
    app.OBXFile->OfferSaveElsewhere([this] { return SaveOBXDocumentAs(); });
    TellIfFolderTakesNoSave(item);
    SetDocument(std::move(document));
    app.GetMenu().SetTag({"FileImportTagFile", "FileSaveAs"}, Menu::kEnable);
    // One script at a time: opening stays disabled until CloseFile enables it again.
    app.GetMenu().SetTag({"FileOpenOBX"}, Menu::kDisable);
    return true;
}

void MainWindow::OpenDroppedFile(const FolderItem& item)
{
    if (ReadOBXFile(item))
        ShowReadScript();
}

void MainWindow::ShowReadScript()
{
    DisplayDocument(true);
    DisplayCategories();
    App::Current().GetMenu().SetTag({"FileOpenOBX"}, Menu::kDisable);
}

void MainWindow::ReadQuendarFile(const FolderItem& item)
{
    App& app = App::Current();
    app.TagFile = std::make_unique<TagFileIO>(app.Progress(), app.TagFileType);
    // The tags go into the document already open, so the scene list and panes are displayed again
    // afterwards. Names in action text are not tagged on this path.
    if (!app.TagFile->Load(item, app.Doc()))
        return;
    DisplayHoldingSceneSave(false);
    DisplayCategories();
}

void MainWindow::TellIfFolderTakesNoSave(const FolderItem& item)
{
    // A reason of 0 means that the folder takes a save. The user hears of an obstacle at opening,
    // before any tagging is done, and the script stays open.
    if (const std::int32_t reason = OBAtomicFileWriter::CheckTargetFolder(item.Path()); reason != 0)
        MsgBox(item.Name() + " " + OBNotWritableReason(reason) +
               ".  Your tagging can be saved only under another name.");
}

bool MainWindow::SaveOBXDocument()
{
    App& app = App::Current();
    // With no script there is nothing to lose, which counts as saved.
    if (!app.OBXFile)
        return true;
    switch (DecideSave(*app.OBXFile, app.Doc().FileName)) {
    case ChangeOnDisk::kSaveElsewhere: return SaveOBXDocumentAs();
    // A reload reports false even when it works, since the user's version was not written.
    case ChangeOnDisk::kReload: ReloadOBXDocument(); return false;
    case ChangeOnDisk::kCancel: return false;
    case ChangeOnDisk::kOverwrite: break;
    }
    return app.OBXFile->SaveXML(app.Doc());
}

MainWindow::ChangeOnDisk MainWindow::DecideSave(const OBXFileIO& script, const std::string& fileName)
{
    switch (script.SaveObstacle()) {
    // No obstacle and an agreed overwrite give the same answer, as both lead to the plain save in
    // SaveOBXDocument.
    case OBFileVersion::Obstacle::kNone: return ChangeOnDisk::kOverwrite;
    case OBFileVersion::Obstacle::kFolderNotWritable:
        return AskToSaveElsewhere(fileName + " " + OBNotWritableReason(OBAtomicFileWriter::kFolderNotWritable) +
                                  ".");
    case OBFileVersion::Obstacle::kNotAFile:
    case OBFileVersion::Obstacle::kWrittenSince: break;
    }
    // Reached when the file on disk is no longer the one last read or written, or no file at all.
    // What stands at the path now decides which choices are offered.
    return AskAboutChangeOnDisk(fileName, OBNameOccupant::At(script.File()->Path()));
}

MainWindow::ChangeOnDisk MainWindow::AskToSaveElsewhere(const std::string& why)
{
    return MsgBox(why + "  Save your version under another name?", {kSaveAsButton, "Cancel", ""}) ==
                   MsgBoxChoice::Default
               ? ChangeOnDisk::kSaveElsewhere
               : ChangeOnDisk::kCancel;
}

MainWindow::ChangeOnDisk MainWindow::AskAboutChangeOnDisk(const std::string& fileName, const OBNameOccupant& now)
{
    std::string changed = fileName + " has been changed by someone else since it was opened or last saved.";
    if (now.IsLink() || !now.TakesASave())
        changed += "  It is now " + now.Description() + ".";
    // Only a file is saved over.
    if (!now.TakesASave())
        return AskToSaveElsewhere(changed + "  Saving cannot replace it.");
    // Escape and Return never lose anyone's work at once: reloading asks again.
    switch (MsgBox(changed + "  Saving here would replace their changes: save your version under another name, "
                             "overwrite theirs, or reload theirs?",
                   {kSaveAsButton, "Reload...", "Overwrite"})) {
    // The answers do not follow the order of the captions: the second, Reload, comes back as
    // Cancel, and the third, Overwrite, as Alternate. Swapping captions without these cases would
    // turn one choice into another.
    case MsgBoxChoice::Default: return ChangeOnDisk::kSaveElsewhere;
    case MsgBoxChoice::Alternate: return ChangeOnDisk::kOverwrite;
    case MsgBoxChoice::Cancel: break;
    }
    const MsgBoxChoice reload = MsgBox("Reload " + fileName + " as it is now?  The tagging you did since it was "
                                       "last saved here is lost.",
                                       {"Reload", "Cancel", ""});
    return reload == MsgBoxChoice::Default ? ChangeOnDisk::kReload : ChangeOnDisk::kCancel;
}

void MainWindow::ReloadOBXDocument()
{
    App& app = App::Current();
    // A copy, because ReadOBXFile closes the script and with it destroys the OBXFile that owns the
    // original.
    const FolderItem file = *app.OBXFile->File();
    // The user gave up the tagging: closing the script asks nothing.
    app.Doc().SetDirty(false);
    if (ReadOBXFile(file)) {
        ShowReadScript();
        return;
    }
    // The reading failed. If the script is still open, its tagging is too, and must count as
    // unsaved again; if it was closed, there is nothing to mark.
    if (app.OBXFile)
        app.Doc().SetDirty(true);
}

bool MainWindow::SaveOBXDocumentAs()
{
    App& app = App::Current();
    if (!app.OBXFile)
        return false;
    FileDialog dialog(FileDialog::Purpose::Save);
    dialog.mTitle = "Save As";
    dialog.mPromptText = "Save as an OBX file";
    dialog.mActionButtonCaption = "Save";
    dialog.mSuggestedFileName = "copy of " + app.Doc().FileName;
    dialog.mFilters = {FileTypes::OmbrelDocumentObx()};
    dialog.mInitialFolder = ScriptFolder();
    const auto chosen = dialog.ShowModal();
    if (!chosen)
        return false;
    // Adds the script extension where needed, and can give no path at all, which ends the save
    // like a cancelled dialog.
    const std::optional<std::string> path = FileTypes::PathWithExtension(chosen->Path(), kScriptExtension);
    if (!path || !app.OBXFile->SaveXMLAs(FolderItem(*path), app.Doc()))
        return false;
    // The document is displayed again under its new name, this time without tagging names in
    // action text.
    DisplayDocument(false);
    return true;
}

bool MainWindow::CloseFile()
{
    App& app = App::Current();
    if (app.Doc().FileDirty()) {
        ConfirmExitWindow::ShowModal(true);
        // Without the user's agreement the script stays open and nothing has been touched yet.
        if (!app.ExitProgram)
            return false;
    }
    ClearPanes();
    app.OBXFile.reset();
    SetDocument(std::make_unique<Document>());
    app.GetMenu().SetTag({"FileImportTagFile", "FileClose", "FileSaveAs"}, Menu::kDisable);
    app.GetMenu().SetTag({"FileOpenOBX"}, Menu::kEnable);
    EnableMenus(true);
    SetTitle(kTitle);
    app.Doc().ZAZCategoryList.LoadDefaultCategories();
    // Set after the default categories are loaded, so that the empty document starts unmodified
    // whatever the loading did.
    app.Doc().SetDirty(false);
    // The agreement covered this script only: quitting later asks again about the next one.
    app.ExitProgram = false;
    return true;
}

std::string MainWindow::ScriptFolder()
{
    const App& app = App::Current();
    // An empty folder leaves the dialog without a starting place.
    if (!app.OBXFile || !app.OBXFile->File())
        return {};
    return app.OBXFile->File()->Parent().Path();
}

void MainWindow::ClearPanes()
{
    // Empties and disables what belongs to a script. DisplayDocument, EnablePanes and
    // DisplayCategories enable it again, so a control disabled here needs its counterpart there.
    Named<ScriptCanvasControlGroup>("SCCG").Clear();
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    scenes.DeleteAllRows();
    scenes.SetEnabled(false);
    auto& categories = Named<CategoryControlGroup>("CCG");
    categories.ZAZCategoryLB().DeleteAllRows();
    categories.ZAZCategoryLB().SetEnabled(false);
    auto& elements = Named<ElementControlGroup>("ECG");
    elements.ElementLB().DeleteAllRows();
    elements.ElementLB().SetEnabled(false);
    elements.AddElementPB().SetEnabled(false);
    auto& all = Named<AllElementsControlGroup>("AECG");
    all.AllElementLB().DeleteAllRows();
    all.Enable(false);
    categories.AddCatPB().SetEnabled(false);
    categories.CatClearPB().SetEnabled(false);
}

void MainWindow::ImportTagFile()
{
    App& app = App::Current();
    FileDialog dialog(FileDialog::Purpose::Open);
    dialog.mTitle = "Select a Quendar file";
    dialog.mFilters = {FileTypes::QuendarDocument()};
    dialog.mInitialFolder = ScriptFolder();
    const auto chosen = dialog.ShowModal();
    if (!chosen)
        return;
    app.TagFile = std::make_unique<TagFileIO>(app.Progress(), app.TagFileType);
    // A failed import leaves the panes as they are. After a good one the whole script is displayed
    // again, because tags can have changed in any scene.
    if (!app.TagFile->Import(*chosen, app.Doc()))
        return;
    DisplayHoldingSceneSave(false);
    DisplayCategories();
}

void MainWindow::DisplayHoldingSceneSave(bool tagActionText)
{
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    // The flag is set back to false and not to its former value, so this must not be called while
    // another hold is in force. OpenOBXDocument, which keeps its own, calls DisplayDocument
    // directly.
    scenes.InhibitAutosave = true;
    DisplayDocument(tagActionText);
    scenes.InhibitAutosave = false;
}

void MainWindow::DisplayDocument(bool tagActionText)
{
    App& app = App::Current();
    Document& document = app.Doc();
    const auto& paragraphs = document.ParagraphList.List();
    FileProgress& progress = app.Progress();
    progress.Show("Formatting : " + document.FileName, "", static_cast<int>(paragraphs.size()) - 1);
    auto& scenes = Named<SceneListBox>("SceneHeadingLB");
    scenes.DeleteAllRows();
    Named<ScriptCanvasControlGroup>("SCCG").Clear();
    scenes.SetEnabled(true);
    Named<CategoryControlGroup>("CCG").AddCatPB().SetEnabled(true);
    Named<CategoryControlGroup>("CCG").CatClearPB().SetEnabled(true);
    SetTitle(document.FileName);
    const std::int32_t headingType = document.ScriptElementList.GetElementType("Scene Heading");
    // Made before the walk, as it counts the tags there are now and learns the cast from the whole
    // script.
    CastTagging cast(document, app.Prefs(), tagActionText);
    const auto& sceneInfo = document.SceneInfoList.List();
    const SceneNumbers numbers(document.ParagraphList);
    std::size_t scenesMatched = 0;
    // One pass in script order does everything: a heading adds its row, gives its ID to the
    // scene's information and starts a new scene for the tagging, and only then is the paragraph
    // itself tagged.
    for (const auto& paragraph : paragraphs) {
        if (paragraph->GetElementType() == headingType) {
            AddSceneRow(*paragraph, numbers);
            // Matched by position, the third heading with the third entry. With 12 headings and 10
            // entries the last two headings get none.
            if (scenesMatched < sceneInfo.size())
                sceneInfo[scenesMatched++]->SetSceneID(paragraph->ParagraphIndex());
            cast.BeginScene(paragraph->ParagraphIndex());
        }
        cast.Tag(*paragraph);
        progress.Update(1);
    }
    // Marked once at the end, and only if something was added, so that merely opening a fully
    // tagged script leaves it unmodified.
    if (cast.TagsAdded())
        document.SetDirty(true);
    EnableMenus(false);
    // After the tagging, because it chooses the first scene and so shows the tags just made.
    EnablePanes();
    progress.Close();
}

void MainWindow::AddSceneRow(const ScriptParagraph& heading, const SceneNumbers& numbers)
{
    // The list names the scenes in capitals, whatever the script's heading element says.
    SceneListBox::AddScene(Named<SceneListBox>("SceneHeadingLB"), heading, numbers.Of(heading),
                           RBString::Uppercase(heading.GetText()));
}

void MainWindow::EnablePanes()
{
    Named<SceneListBox>("SceneHeadingLB").SetListIndex(0);
    auto& elements = Named<ElementControlGroup>("ECG");
    elements.ElementLB().SetEnabled(true);
    Named<AllElementsControlGroup>("AECG").Enable(true);
    elements.AddElementPB().SetEnabled(true);
}

std::string MainWindow::SceneKey(std::int32_t paragraphIndex)
{
    return SceneListBox::KeyOf(paragraphIndex);
}

std::int32_t MainWindow::SearchActionForCharacter(std::string_view text, std::string_view name)
{
    return CastTagging::SearchActionForCharacter(text, name);
}

void MainWindow::ExportToZAZ(Document& document)
{
    App& app = App::Current();
    // Held in App only while the export runs.
    app.SE = std::make_unique<ScheduleExporter>();
    app.SE->Export(document, ScriptFolder());
    app.SE.reset();
}

void MainWindow::PreferencesTrigger()
{
    App& app = App::Current();
    const PreferenceClass& prefs = app.Prefs();
    // Type 1 saves at an interval and needs the timer; type 0 saves in SceneHeadingLB_Change. The
    // period is set before the timer starts.
    if (prefs.Autosave != 1) {
        app.AutosaveTimer().SetMode(Timer::Mode::Off);
    } else if (prefs.AutosaveType == 1) {
        app.AutosaveTimer().SetPeriod(prefs.AutosaveInterval);
        app.AutosaveTimer().SetMode(Timer::Mode::Multiple);
    }
}

RuntimeException MainWindow::MissingControl(std::string_view name)
{
    return RuntimeException("NilObjectException: the main window has no control " + std::string(name));
}

MainWindow& MainWindow::Of(const Control& control)
{
    // A control in no window and one in a window of another kind both fail the cast and throw, so
    // callers can use the result without a test.
    if (auto* window = dynamic_cast<MainWindow*>(control.Window()))
        return *window;
    throw RuntimeException("NilObjectException: the control is in no main window");
}

MenuItem& MainWindow::Item(std::string_view name)
{
    return App::Current().GetMenu().Item(name);
}
