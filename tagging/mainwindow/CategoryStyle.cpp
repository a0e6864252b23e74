/*
 * Copies a category's colour, bold, italic and, if asked, underline to a drawing surface, and sets
 * the selection colour for lists drawn that way. The category's style numbers become booleans
 * through App.
 */
#include "tagging/mainwindow/CategoryStyle.h"

#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/Listbox.h"
#include "tagging/model/ZAZCategory.h"
#include "tagging/shell/App.h"

void ApplyCategoryStyle(Graphics& g, const ZAZCategory& category, bool underline)
{
    g.SetForeColor(category.TextColor());
    g.SetBold(App::IntToBool(category.TextBold()));
    g.SetItalic(App::IntToBool(category.TextItalic()));
    if (underline)
        g.SetUnderline(App::IntToBool(category.TextUnderline()));
}

void SelectUnderCategoryColors(Listbox& list)
{
    list.SetSelectionColor(Color(200, 220, 248));
}
