/*
 * Checks the object through which a command's enabling, mark and text are set, over two backings.
 * One backing is the set of status values that a framework status query fills in, the other is an
 * item of a menu. What is set goes straight through, so the tests can look for it in the backing.
 */
#include "Core/Macintosh/base/OMCommandUIObject.h"

#include "carbon-wrappers/OMCMenu.h"
#include "platform/framework/LCommander.h"

#include <gtest/gtest.h>

namespace {

struct FrameworkStatus {
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;

    // The target writes into this struct's own fields, so the struct has to outlive it.
    OBCommandUIObject Target(std::int32_t command)
    {
        return OBCommandUIObject(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    }
};

TEST(OMCommandUIObjectTest, TextLosesAcceleratorMarks)
{
    // A single & is dropped and a doubled one leaves one: the three in A&&&B come out as one. Text
    // longer than 255 characters is cut there.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {{"&Save", "Save"}, {"Fish && Chips", "Fish & Chips"}, {"A&&&B", "A&B"}, {std::string(300, 'x'), std::string(255, 'x')}};
    for (const auto& test : cases) {
        FrameworkStatus status;
        status.Target(5).SetText(test.text);
        EXPECT_EQ(status.name, test.shown) << test.text;
    }
}

TEST(OMCommandUIObjectTest, FrameworkMarksAndEnabling)
{
    FrameworkStatus status;
    OBCommandUIObject target = status.Target(42);
    EXPECT_EQ(target.GetCommand(), 42);
    target.SetEnabled(true);
    target.SetChecked(true);
    EXPECT_TRUE(status.enabled);
    EXPECT_EQ(status.mark, checkMark);
    target.SetMarked(false);
    EXPECT_EQ(status.mark, noMark);
    // Taking the mark away still leaves usesMark set, with noMark as the mark.
    EXPECT_TRUE(status.usesMark);
}

TEST(OMCommandUIObjectTest, MenuItemTarget)
{
    OMCMenu menu(1, 0);
    menu.InsertItemText("Undo", 0, 0, 11);
    UInt32 enabled = 0;
    OMCarbonCommandUIObject item(enabled, menu.GetMenuRef(), 1);
    EXPECT_EQ(item.GetCommand(), 11);
    item.SetText("&Undo Typing");
    EXPECT_EQ(item.GetText(), "Undo Typing");
    item.SetChecked(true);
    EXPECT_TRUE(IsMenuItemChecked(menu.GetMenuRef(), 1));
    item.SetEnabled(true);
    EXPECT_EQ(enabled, 1u);

    // Without a menu the object drops what is set and reads back as command -1 with empty text.
    OMCarbonCommandUIObject nowhere(enabled, nullptr, 0);
    nowhere.SetText("ignored");
    EXPECT_EQ(nowhere.GetCommand(), -1);
    EXPECT_EQ(nowhere.GetText(), "");
}

} // namespace
