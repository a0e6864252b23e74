/*
 * Checks the menu, menu item, bundle and utility wrappers against the objects beneath them. Menus
 * are built through the wrappers and then inspected as QMenu and QAction, which shows whether
 * text, state and icons really arrive there. Ownership is a recurring theme: copies of a menu
 * share one reference-counted menu, and an item placed over a bare menu reference leaves the
 * caller's reference alone. The bundle tests look up the installed program's own resources, so
 * they depend on its layout.
 */
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCRef.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(OMCMenu, CopiesShareOneMenuReleasedWithTheLast)
{
    // A QPointer turns null when its object is deleted, so it watches the menu without keeping it
    // alive.
    QPointer<QMenu> qtMenu;
    {
        std::unique_ptr<OMCMenu> copy;
        {
            const OMCMenu owner(1, 0);
            qtMenu = GetMenuQMenu(owner.GetMenuRef());
            // The owner goes away at the end of this block, leaving the copy as the last holder of
            // the menu.
            copy = std::make_unique<OMCMenu>(owner);
        }
        EXPECT_FALSE(qtMenu.isNull());
        EXPECT_EQ(GetMenuQMenu(copy->GetMenuRef()), qtMenu.data());
    }
    EXPECT_TRUE(qtMenu.isNull());
}

TEST(OMCMenuItem, ItemOverABareMenuNeverReleasesIt)
{
    MenuRef menu = nullptr;
    // The test owns this reference. The item made and destroyed below must not release it, or the
    // count and ReleaseMenu that follow would use a dead menu.
    CreateNewMenu(1, 0, &menu);
    { const OMCMenuItem item(menu, 1); }
    EXPECT_EQ(CountMenuItems(menu), 0);
    ReleaseMenu(menu);
}

TEST(OMCMenuItem, TextCommandAndStateOfItems)
{
    OMCMenu menu(1, 0);
    menu.InsertItemText("Save", 0, 0, FourCC("save"));
    // Both items are inserted after position 0, that is at the front, so the later one becomes
    // item 1 and Save moves to item 2. The byte C9 is the ellipsis in Mac Roman and shows up in Qt
    // as U+2026.
    menu.InsertItemText("Open\xC9", 0, 0, FourCC("open"));
    OMCMenuItem open(menu, 1);
    EXPECT_EQ(open.GetText(), "Open\xC9");
    EXPECT_EQ(open.GetCommandID(), FourCC("open"));
    open.SetText("Open Script\xC9");
    open.SetChecked(true);
    open.SetEnabled(false);
    const QAction* action = GetMenuQMenu(menu.GetMenuRef())->actions().at(0);
    EXPECT_EQ(action->text(), QString::fromUtf8("Open Script\u2026"));
    EXPECT_TRUE(action->isChecked());
    EXPECT_FALSE(action->isEnabled());
    // With two items in the menu, index 9 is out of range: the command reads as 0 and the text as
    // null.
    EXPECT_EQ(OMCMenuItem(menu, 9).GetCommandID(), 0u);
    EXPECT_EQ(OMCMenuItem(menu, 9).CopyText(), nullptr);

    menu.DeleteItems(1, 1);
    EXPECT_EQ(menu.CountItems(), 1);
}

TEST(OMCMenuItem, FindByCommand)
{
    OMCMenu menu(1, 0);
    menu.InsertItemText("Cut", 0, 0, FourCC("cut "));
    // Inserted after item 1, so it becomes item 2, the index expected from the search.
    menu.InsertItemText("Copy", 1, 0, FourCC("copy"));
    const OMCMenuItem copy = OMCMenuItem::FindByCommand(menu, FourCC("copy"));
    EXPECT_EQ(copy.GetIndex(), 2);
    EXPECT_EQ(copy.GetMenu().GetMenuRef(), menu.GetMenuRef());
    // A failed search gives an item with index 0 and no menu, so callers can test either one.
    const OMCMenuItem none = OMCMenuItem::FindByCommand(menu, FourCC("past"));
    EXPECT_EQ(none.GetIndex(), 0);
    EXPECT_EQ(none.GetMenu().GetMenuRef(), nullptr);
}

TEST(OMCMenuItem, MissingBundleImageIsAnError)
{
    OMCMenu menu(1, 0);
    menu.InsertItemText("Cut", 0, 0, FourCC("cut "));
    OMCMenuItem item(menu, 1);
    // An image that cannot be found throws, unlike the getters above, which answer a bad index
    // with 0 or null.
    EXPECT_THROW(item.SetImageFromBundle("no such image", "png"), std::logic_error);
}

TEST(OMCMenuItem, ImageIsShownBesideTheItemAndCanBeRemoved)
{
    QTemporaryDir folder;
    QImage pixels(6, 4, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(folder.filePath("red.png"), "PNG"));
    const OMCString path(folder.filePath("red.png").toStdString());
    const OMCRef<CFURLRef> url(CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, false), true);
    CGDataProviderRef provider = CGDataProviderCreateWithURL(url.Get());
    CGImageRef image = CGImageCreateWithPNGDataProvider(provider, nullptr, true, 0);
    // The image stays usable after its provider is released.
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);

    OMCMenu menu(1, 0);
    menu.InsertItemText("Red", 0, 0, FourCC("red "));
    OMCMenuItem item(menu, 1);
    item.SetImage(image);
    // The test gives up its own reference before looking at the icon, so the item cannot be
    // relying on the caller to keep the image.
    CGImageRelease(image);
    const QAction* action = GetMenuQMenu(menu.GetMenuRef())->actions().at(0);
    EXPECT_EQ(action->icon().availableSizes().value(0), QSize(6, 4));
    // A null image removes the icon.
    item.SetImage(nullptr);
    EXPECT_TRUE(action->icon().isNull());
}

TEST(OMCBundle, MainBundleIsTheInstallation)
{
    // Without arguments the wrapper stands for the main bundle.
    const OMCBundle bundle;
    ASSERT_TRUE(bundle.IsValid());
    EXPECT_EQ(bundle.GetIdentifierString(), "org.ombrel.Ombrel");
    EXPECT_EQ(bundle.GetCreator(), FourCC("OBR2"));
    EXPECT_TRUE(OMCBundle("org.ombrel.Ombrel", false, false).IsValid());
    EXPECT_FALSE(OMCBundle("org.example.none", false, false).IsValid());

    // The Copy call hands over a reference, so the holder is told to own it.
    const OMCRef<CFURLRef> info(bundle.CopyResourceURL("Info", "json", ""), true);
    ASSERT_NE(info.Get(), nullptr);
    EXPECT_TRUE(CFURLGetFileSystemPath(info.Get()).ends_with("/resources/Info.json"));
    // A subfolder that does not exist gives null, and so does a name that climbs out of the folder
    // with "..".
    EXPECT_EQ(bundle.CopyResourceURL("Info", "json", "missing"), nullptr);
    EXPECT_EQ(bundle.CopyResourceURL("../bin/tests", "", ""), nullptr);

    const OMCArrayImp<CFArrayRef> jsonFiles(bundle.CopyResourceURLsOfType(CFSTR("json"), nullptr), true);
    // Other JSON files may sit beside Info.json, so neither the exact number nor the order is
    // checked, just the extension.
    ASSERT_GE(jsonFiles.GetCount(), 1);
    EXPECT_TRUE(CFURLGetFileSystemPath(static_cast<CFURLRef>(jsonFiles.GetValueAtIndex(0))).ends_with(".json"));

    const OMCRef<CFURLRef> path(bundle.CopyURLForPath("Pilot", "obx", "Stationery"), true);
    // Only the ending is compared, because the front of the path depends on where the program is
    // installed.
    EXPECT_TRUE(CFURLGetFileSystemPath(path.Get()).ends_with("/Stationery/Pilot.obx"));
}

TEST(OMCBundle, BundleThatCannotLoadIsInvalid)
{
    EXPECT_FALSE(OMCBundle("/nonexistent/Plugin.bundle", true, false).IsValid());
    EXPECT_FALSE(OMCBundle("Speech", true, true).IsValid());
    // An invalid bundle can still be asked for a function and answers null.
    EXPECT_EQ(OMCBundle("/nonexistent", true, false).GetFunctionPointer(CFSTR("Entry")), nullptr);
}

TEST(OMCUtil, RunsAsMacOSX)
{
    EXPECT_TRUE(OMCUtil::IsMacOSX());
}

TEST(OMCUtil, ApplicationSpecIsTheRunningProgram)
{
    const OBFileSpec application = OMCUtil::GetApplicationSpec();
    EXPECT_TRUE(application.Exists());
    // This is the name of the test executable, so renaming that build target means changing this
    // line too.
    EXPECT_EQ(application.GetName(), "tests_carbon_wrappers");
}
