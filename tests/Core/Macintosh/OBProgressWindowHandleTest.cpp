/*
 * Opens a progress window through its handle and looks for its text among the application's
 * windows, before and after the handle goes out of scope.
 */
#include "Core/Common/questions/OBProgressWindowHandle.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

bool ShownAnywhere(const QString& text)
{
    // Hidden windows can still be in this list, so a label counts only if its window is visible.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QLabel* label : window->findChildren<QLabel*>())
            if (window->isVisible() && label->text() == text)
                return true;
    return false;
}

TEST(OBProgressWindowHandle, ShowsItsTextUntilItGoes)
{
    {
        OBProgressWindowHandle comparing("Compare", "Reading the drafts");
        EXPECT_TRUE(ShownAnywhere("Reading the drafts"));
        comparing.SetText("Scene 12");
        EXPECT_TRUE(ShownAnywhere("Scene 12"));
        EXPECT_FALSE(comparing.WasCancelled());
    }
    EXPECT_FALSE(ShownAnywhere("Scene 12"));
}

} // namespace
