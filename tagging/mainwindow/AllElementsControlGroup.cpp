/*
 * Builds a pane of one element list above one button and keeps it sized against its neighbours in
 * the main window. The pane holds no elements: the button advances the list's mode, then chooses
 * the current category row again, and the window's handler for that choice refills the list.
 * ResizeMe reads the scene list, the script pane and the category pane, so those must have been
 * placed first.
 */
#include "tagging/mainwindow/AllElementsControlGroup.h"

#include "platform/rbframework/BevelButton.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/PaneControls.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"

#include <algorithm>

namespace {
constexpr int kToggleCaptionSize = 10;
} // namespace

AllElementsControlGroup::AllElementsControlGroup()
{
    SetBounds(0, 0, 128, 569);
    auto& list = AddPaneControl<AllElementsListBox>(*this, "AllElementLB", 0, 0, 128, 549, {true, true, true, true});
    SetUpPaneList(list);
    list.DoubleClick = [&list] { list.ShowElementInfo(); };
    auto& toggle = AddPaneControl<BevelButton>(*this, "TogglePB", 0, 547, 128, 22, {true, false, true, true},
                                               "Toggle Contents");
    toggle.SetTextFont("System");
    toggle.SetTextSize(kToggleCaptionSize);
    toggle.Action = [this] { ToggleListBoxContents(); };
}

AllElementsListBox& AllElementsControlGroup::AllElementLB() const
{
    // The name and type must match what the constructor added, as the result is dereferenced
    // without a test.
    return *Find<AllElementsListBox>("AllElementLB");
}

BevelButton& AllElementsControlGroup::TogglePB() const
{
    return *Find<BevelButton>("TogglePB");
}

void AllElementsControlGroup::ResizeMe()
{
    const auto& window = MainWindow::Of(*this);
    const auto& categories = window.Named<CategoryControlGroup>("CCG");
    const auto& scenes = window.Named<SceneListBox>("SceneHeadingLB");
    SetTop(scenes.Top());
    SetLeft(categories.Left() + categories.Width() + 1);
    // As wide as the category pane, but no wider than the window leaves: the panes' widths are halves of what
    // the scene list leaves, before the gaps between them.
    SetWidth(std::min(categories.Width(), window.Width() - Left()));
    // The 3 makes up what the two stacked panes add by halving: scene list and script pane of 138
    // and 478 give 311 + 308 = 619, which is 616 + 3.
    SetHeight(scenes.Height() + window.Named<ScriptCanvasControlGroup>("SCCG").Height() + 3);
    auto& toggle = TogglePB();
    auto& list = AllElementLB();
    list.SetLeft(0);
    list.SetHeight(Height() - toggle.Height());
    toggle.SetLeft(0);
    toggle.SetTop(Height() - toggle.Height());
}

void AllElementsControlGroup::RefreshMe()
{
    AllElementLB().Refresh();
}

void AllElementsControlGroup::Enable(bool enabled)
{
    AllElementLB().SetEnabled(enabled);
    TogglePB().SetEnabled(enabled);
}

void AllElementsControlGroup::ToggleListBoxContents()
{
    // The mode must change before the row is chosen again, because the reload reads it. With no
    // category chosen the category handler returns at once, and only the heading changes.
    AllElementLB().ToggleListMode();
    // Choosing the same category again loads the lists in the new mode.
    auto& categories = MainWindow::Of(*this).Named<CategoryControlGroup>("CCG").ZAZCategoryLB();
    categories.SetListIndex(categories.ListIndex());
}
