// The tagging program's one document window: the button row, the scene list and the script pane, and the
// category, element and all-elements panes beside them. It keeps no data of its own: the open document, its
// file and the preferences are the application's. Its controls are found by name.
#pragma once

#include "platform/rbframework/RBEvent.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/shell/MainWindowCommands.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Control;
class Listbox;
class MenuItem;
class OBNameOccupant;
class OBXFileIO;
class SceneNumbers;
class ScriptParagraph;

class MainWindow : public Window, public MainWindowCommands, public TaggingWindow {
public:
    static constexpr const char* kTitle = "Ombrel Quendar";

    // Lays the window out and makes its controls; Open starts it.
    MainWindow();

    // The one main window, made, opened and shown on first use.
    static MainWindow& Shared();
    // The main window that holds the control; throws RuntimeException for a control outside one.
    static MainWindow& Of(const Control& control);

    // The control of that name and class; throws RuntimeException when there is none.
    template <typename T>
    T& Named(std::string_view name) const
    {
        if (T* control = Find<T>(name))
            return *control;
        throw MissingControl(name);
    }

    // Asks for a script, opens and shows it; a script that cannot be read leaves the window without one.
    void OpenOBXDocument() override;
    // Opens and shows the script handed over or dropped; one that cannot be read leaves the open one.
    void OpenDroppedFile(const FolderItem& item) override;
    // Reads the script into a new document, which replaces the open one once that is closed; false, nothing
    // changed, when the script cannot be read (the user was told) or the user kept the open one.
    bool ReadOBXFile(const FolderItem& item);
    // A tag document's lists in place of the open document's, shown.
    void ReadQuendarFile(const FolderItem& item);
    // Someone else's save since the script was read or last saved here is not written over unasked: the user
    // saves elsewhere, overwrites it, or reloads the script as it is now.
    bool SaveOBXDocument() override;
    bool SaveOBXDocumentAs() override;
    bool CloseFile() override;
    void ImportTagFile() override;
    void ExportToZAZ(Document& document) override;
    void PreferencesTrigger() override;
    // Save Changes can be pressed while the document is modified.
    void DocumentDirtyDidChange(bool dirty) override;

    void Event_Open() { Init(); }
    // Add Element comes on once a document with a file name was read.
    void Event_Activate();
    // True keeps the window open: the user cancelled, or the save they asked for failed. Quitting asks here
    // nothing: the application asks.
    bool Event_CancelClose(bool appQuitting);
    void Event_Resizing() { ResizeMe(); }
    void Event_Resized();

    void Init();
    // The state without a document: a new document with the default categories, no file, the menus to match.
    void InitializeWindow();
    // Shows the side panes and sizes the window.
    void InitControls();
    // The document later commands work on; nothing is redrawn.
    void SetDocument(std::unique_ptr<Document> document);
    void SetTestMode();
    void TestModeCB_Action() { SetTestMode(); }
    void SavePB_Action();

    // The open document in the window: one scene-list row a heading, cast members tagged as the preferences
    // say (names in action text only with `tagActionText`), the panes enabled and the first scene chosen.
    // The document is marked modified when a tag was added.
    void DisplayDocument(bool tagActionText);
    // Where the name stands as a word in the text, -1 when it does not (see CastTagging).
    static std::int32_t SearchActionForCharacter(std::string_view text, std::string_view name);
    // The scene-list key of a heading: its paragraph index in eight digits, the last eight of a longer one.
    static std::string SceneKey(std::int32_t paragraphIndex);

    // The document's commands for no document (true) or a displayed one; shows Save Changes.
    void EnableMenus(bool noDocument);

    // The stored position, when it leaves the title bar on a screen, and the stored size.
    void SetWindowWidth();
    // Places the button row and the scene list, then each pane from those before it, and stores the geometry.
    void SetControlSizes();
    void ResizeMe() { SetControlSizes(); }
    void RefreshMe();
    // The columns of the side panes' lists.
    void SetColumnWidths();

    // The category list anew for the chosen scene (the first when none is), keeping the chosen row.
    void DisplayCategories() override;
    // The category's elements in the two element lists; Delete Category and Add Element come on.
    void ShowCategoryContents(std::int32_t categoryID);
    // The category's elements in the scene, and the all-elements list as its mode says.
    void LoadElementListBox(std::int32_t categoryID);

    // A sort by any column but the hidden key offers the script's order back; the list then sorts.
    bool SceneHeadingLB_SortColumn(int column);
    // Saves first when the preferences say so on a change of scene, unless the list holds that back.
    void SceneHeadingLB_Change();
    void ScriptOrderPB_Action();
    // The chosen scene in the script pane: its heading and every paragraph up to the next heading.
    void ShowScene();
    // The shown scene again in place, its tags in their categories' present styles.
    void RefreshScriptPane() override;
    void ShowSceneAgain() override;
    std::optional<std::int32_t> SelectedSceneKey() const override;
    std::optional<std::int32_t> SelectedCategoryID() const override;
    void SelectCategoryRow(int row) override;
    int WindowLeft() const override { return Left(); }
    int WindowTop() const override { return Top(); }
    // The add-element dialog for the current selection, in the chosen scene and category; not without a
    // chosen scene.
    void AskAddElement();

    // Tagging. Each tags the current selection under its element text, which must not be empty, in the scene
    // of the chosen row (the first for none), asking first when the preferences say so; then other scenes
    // holding the selected text when they say so, the scene list back on the row, the script and the
    // categories redrawn, and the selection emptied.
    void AddElementToList(std::string_view categoryName) override;
    void AddElementToList(int sceneRow, std::int32_t categoryID);
    // Tags in the scene of the row (0 for a negative one); false only when the user ended a search.
    bool TagElement(int sceneRow, std::string_view categoryName);
    // Tags the selected text in every other scene that holds it, until the user ends it.
    void SearchForElement(std::string_view categoryName);

    // Clearing, by IDs. Asks how far to clear the element of the category; false when the user cancelled.
    bool ClearElement(std::int32_t categoryID, std::int32_t elementID, std::int32_t sceneKey);
    // Clears the element from every scene of the list and removes it; the caller marks the document.
    void ClearElementSilently(std::int32_t categoryID, std::int32_t elementID);
    void ClearCategory(std::int32_t categoryID, const std::vector<std::shared_ptr<ElementScene>>& entries,
                       ProgressBar& bar) override;

    MenuItem& FileMenu() const { return Item("FileMenu"); }
    MenuItem& FileOpenOBX() const { return Item("FileOpenOBX"); }
    MenuItem& FileSaveOBX() const { return Item("FileSaveOBX"); }
    MenuItem& FileSaveAs() const { return Item("FileSaveAs"); }
    MenuItem& FileClose() const { return Item("FileClose"); }
    MenuItem& UntitledMenu2() const { return Item("UntitledMenu2"); }
    MenuItem& FileImportTagFile() const { return Item("FileImportTagFile"); }
    MenuItem& UntitledSeparator() const { return Item("UntitledSeparator"); }
    MenuItem& PreferenceMenu() const { return Item("PreferenceMenu"); }
    MenuItem& FileExportToZAZ() const { return Item("FileExportToZAZ"); }
    MenuItem& FileQuit() const { return Item("FileQuit"); }
    MenuItem& PrintMenu() const { return Item("PrintMenu"); }
    MenuItem& PrintSceneReport() const { return Item("PrintSceneReport"); }
    MenuItem& PrintElementReport() const { return Item("PrintElementReport"); }
    MenuItem& AppleAbout() const { return Item("AppleAbout"); }

protected:
    void Open() override { Event_Open(); }
    void Activate() override { Event_Activate(); }
    void Resizing() override { Event_Resizing(); }
    void Resized() override { Event_Resized(); }
    bool CancelClose(bool appQuitting) override { return Event_CancelClose(appQuitting); }
    void Closed() override;

private:
    void Layout();
    void CreateControls();
    void CreateButtonRow();
    void CreatePanes();
    void BindHandlers();
    // Whether a window at left and top, this wide, shows its title bar on some screen.
    static bool TitleBarOnAScreen(int left, int top, int width);
    void StoreGeometry();
    // The open script's folder, where the choosers start; empty without one.
    static std::string ScriptFolder();
    // Empties the lists and disables the panes, as without a document.
    void ClearPanes();
    void EnablePanes();
    void AddSceneRow(const ScriptParagraph& heading, const SceneNumbers& numbers);
    // The display, with no save on the change of scene it makes.
    void DisplayHoldingSceneSave(bool tagActionText);
    // A script just read, shown with its categories.
    void ShowReadScript();
    // A script whose folder takes no new file can be saved only elsewhere: the user is told at once.
    static void TellIfFolderTakesNoSave(const FolderItem& item);
    enum class ChangeOnDisk { kSaveElsewhere, kOverwrite, kReload, kCancel };
    // Whether the script's file may be saved over where it is; asks the user when it may not be, or when
    // someone else saved it meanwhile.
    static ChangeOnDisk DecideSave(const OBXFileIO& script, const std::string& fileName);
    // Save As or Cancel, after why the file cannot be saved where it is.
    static ChangeOnDisk AskToSaveElsewhere(const std::string& why);
    // What to do about someone else's save over the open script's file, saying what now stands at its name
    // where that is no file or is reached through a link; only a file is offered to be overwritten.
    static ChangeOnDisk AskAboutChangeOnDisk(const std::string& fileName, const OBNameOccupant& now);
    // The open script read again from its file, its tagging since the last save dropped; when it cannot be
    // read, the script stays open with its tagging.
    void ReloadOBXDocument();
    static RuntimeException MissingControl(std::string_view name);
    // The scene key of the chosen scene; the first is chosen when none is. None without scenes.
    std::optional<std::int32_t> ChosenScene() const;
    // The number in the column of the list's chosen row.
    static std::optional<std::int32_t> SelectedID(const Listbox& list, int column);
    static MenuItem& Item(std::string_view name);
    void TagFromRow(int sceneRow, std::string_view categoryName, const std::function<void()>& selectCategory);
    // The scene key in the scene list's row.
    std::int32_t SceneKeyOfRow(int row) const;
    // Files the selection in the scene: without selected text, the element with no instance.
    void RecordTag(std::int32_t sceneKey, std::string_view categoryName);
    // The element's instances and scene entry in the scene go.
    void ClearElementFromScene(std::int32_t sceneKey, std::int32_t categoryID, std::int32_t elementID);
};
