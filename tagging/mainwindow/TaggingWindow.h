// What the tagging dialogs ask of the main window, and the dialogs the window opens. The dialogs' library binds
// the events; while one is unbound, nothing opens and the answer in the application stays as it was.
#pragma once

#include "platform/rbframework/Color.h"
#include "platform/rbframework/RBEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ElementScene;
class ProgressBar;

class TaggingWindow {
public:
    virtual ~TaggingWindow() = default;

    // Tags the current selection, under its element text, as an element of the category in the chosen scene.
    virtual void AddElementToList(std::string_view categoryName) = 0;
    // Clears every element of the entries from every scene, then deletes the category, driving the bar.
    virtual void ClearCategory(std::int32_t categoryID, const std::vector<std::shared_ptr<ElementScene>>& entries,
                               ProgressBar& bar) = 0;
    virtual void DisplayCategories() = 0;
    virtual void RefreshScriptPane() = 0;
    // The chosen scene shown again, with no save on the change of scene.
    virtual void ShowSceneAgain() = 0;
    // The key of the chosen scene's row, and the ID of the chosen category's; none without a chosen row.
    virtual std::optional<std::int32_t> SelectedSceneKey() const = 0;
    virtual std::optional<std::int32_t> SelectedCategoryID() const = 0;
    // The main window's category list on that row.
    virtual void SelectCategoryRow(int row) = 0;
    // Where the window's content begins on the screen.
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;

    // The add-element dialog for a category (none chosen: the dialog's choice) and a scene key.
    RBEvent<void(std::optional<std::int32_t> categoryID, std::int32_t scene)> ShowAddElementWindow;
    // Asks whether to tag the element as the category; the answer is left in AddElementConfirmed and
    // AbortElementSearch of the application.
    RBEvent<void(const std::string& element, const std::string& category, Color color)> ShowConfirmAddWindow;
    // Asks how far to clear the element; the answer is left in ClearElementType of the application.
    RBEvent<void(const std::string& element, Color color)> ShowConfirmDeleteWindow;
    // The category dialog: a new category (none), or the category at that position of the list.
    RBEvent<void(std::optional<std::int32_t> position)> ShowCategoryEditWindow;
    // Asks whether to delete the category of the ID with its elements, and deletes them when the user agrees.
    RBEvent<void(std::int32_t categoryID)> ShowConfirmCategoryDeleteWindow;
    // The element's information and links.
    RBEvent<void(std::int32_t elementID)> ShowElementLinksWindow;
};
