/*
 * Connects a tagging window to its dialogs: Attach fills the window's callbacks, and each one
 * opens its dialog when called. Attach must run before those callbacks are used.
 */
#include "tagging/dialogs/TaggingDialogs.h"

#include "tagging/dialogs/CategoryEditWindow.h"
#include "tagging/dialogs/ConMenuWindow.h"
#include "tagging/dialogs/ConfirmCategoryDeleteWindow.h"
#include "tagging/dialogs/ConfirmAddWindow.h"
#include "tagging/dialogs/ConfirmDeleteWindow.h"
#include "tagging/dialogs/ElementLinksWindow.h"
#include "tagging/mainwindow/TaggingWindow.h"

void TaggingDialogs::Attach(TaggingWindow& window)
{
    // The handlers hold the window by reference and are stored in that same window, so they must
    // not be copied to something that outlives it.
    window.ShowAddElementWindow = [&window](std::optional<std::int32_t> categoryID, std::int32_t scene) {
        Window::Instance<ConMenuWindow>().ShowModal(window, categoryID, scene);
    };
    // These two Ask functions need no window and are assigned directly.
    window.ShowConfirmAddWindow = &ConfirmAddWindow::Ask;
    window.ShowConfirmDeleteWindow = &ConfirmDeleteWindow::Ask;
    window.ShowCategoryEditWindow = [&window](std::optional<std::int32_t> position) {
        CategoryEditWindow::OpenFor(window, position);
    };
    window.ShowConfirmCategoryDeleteWindow = [&window](std::int32_t categoryID) {
        ConfirmCategoryDeleteWindow::Ask(window, categoryID);
    };
    window.ShowElementLinksWindow = [&window](std::int32_t elementID) {
        ElementLinksWindow::ShowWindow(window, elementID);
    };
}
