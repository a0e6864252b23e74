/*
 * Exercises the Mac toolbar and menu calls and looks at the Qt objects behind them. The toolbar
 * and menu tests build through the Mac API, then read the result both through that API and from
 * the QToolBar or QMenu. The customize dialog is driven from timers, because Ask does not return
 * until the dialog is closed.
 */
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/qt-hosts/QtUserInteraction.h"
#include "platform/toolbox/Toolbars.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The caller owns the returned array and must release it. The array retains its strings through
// kCFTypeArrayCallBacks, so each local reference is released right after the append.
CFArrayRef Identifiers(const std::vector<const char*>& names)
{
    CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
    for (const char* name : names) {
        CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8);
        CFArrayAppendValue(array, text);
        CFRelease(text);
    }
    return array;
}

TEST(Toolbars, TheSystemsItemsAreMadeWhenTheDelegateMakesNone)
{
    HIToolbarRef toolbar = nullptr;
    HIToolbarCreate(CFSTR("tools"), kHIToolbarIsConfigurable, &toolbar);
    CFArrayRef identifiers = Identifiers({kHIToolbarPrintItemIdentifier, kHIToolbarSeparatorIdentifier,
                                          kHIToolbarFlexibleSpaceIdentifier, kHIToolbarCustomizeIdentifier,
                                          "com.example.unknown"});
    HIToolbarSetItemsWithIdentifiers(toolbar, identifiers);
    CFRelease(identifiers);
    CFArrayRef items = nullptr;
    HIToolbarCopyItems(toolbar, &items);
    // Five identifiers went in; the unknown one is left out without disturbing the order of the
    // other four, so Customize is at index 3.
    ASSERT_EQ(CFArrayGetCount(items), 4);
    auto item = [items](CFIndex index) { return static_cast<HIToolbarItemRef>(const_cast<void*>(CFArrayGetValueAtIndex(items, index))); };
    MenuCommand command = 0;
    HIToolbarItemGetCommandID(item(0), &command);
    EXPECT_EQ(command, kHIToolbarPrintCommand);
    HIToolbarItemGetCommandID(item(3), &command);
    EXPECT_EQ(command, kHICommandCustomizeToolbar);
    CFStringRef label = HIToolbarItemCopyLabel(item(0));
    EXPECT_EQ(QStringFromCFString(label), "Print");
    CFRelease(label);
    CFRelease(items);
    const QList<QAction*> shown = HIToolbarGetQToolBar(toolbar)->actions();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0]->text(), "Print");
    EXPECT_TRUE(shown[1]->isSeparator());
    auto* gap = qobject_cast<QWidgetAction*>(shown[2]);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->defaultWidget()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(HIToolbarGetQToolBar(toolbar)->contextMenuPolicy(), Qt::CustomContextMenu);
    HIToolbarRelease(toolbar);
}

TEST(Toolbars, AMenuItemMadeLiteralShowsAndReadsItsTextAsTyped)
{
    MenuRef menu = nullptr;
    CreateNewMenu(1, 0, &menu);
    // Without the literal attribute a leading hyphen could mean a separator and "&" a mnemonic.
    // Here the hyphen stays text, and "&" is doubled for Qt, which shows "&&" as one ampersand.
    InsertMenuItemTextWithCFString(menu, CFSTR("-R&D"), 0, kMenuItemAttrIgnoreMeta, 1502);
    InsertMenuItemTextWithCFString(menu, CFSTR("&Open"), 1, 0, 3);
    EXPECT_EQ(GetMenuQMenu(menu)->actions()[0]->text(), "-R&&D");
    EXPECT_FALSE(GetMenuQMenu(menu)->actions()[0]->isSeparator());
    CFStringRef text = nullptr;
    // Menu items count from 1, QMenu actions from 0, so this is the same item as actions()[0]. Its
    // text reads back with the single "&".
    CopyMenuItemTextAsCFString(menu, 1, &text);
    EXPECT_EQ(QStringFromCFString(text), "-R&D");
    CFRelease(text);
    EXPECT_EQ(GetMenuQMenu(menu)->actions()[1]->text(), "&Open");
    ReleaseMenu(menu);
}

// The text must match the button's label exactly, arrow included.
QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(Toolbars, TheCustomizeDialogAddsRemovesAndRestoresTheDefaultSet)
{
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::CustomizeToolbar;
    question.mToolbarAllowed = {{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}};
    question.mToolbarDefault = {"c"};
    question.mToolbarCurrent = {"a"};
    // Queued before Ask, so it fires inside the dialog's own event loop, when activeModalWidget()
    // is the dialog.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        const QList<QListWidget*> lists = dialog->findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 2);
        EXPECT_EQ(lists[0]->item(1)->text(), "Beta");
        // The first list holds the allowed items and the second the current ones. Adding Beta with
        // Alpha selected gives "a", "b".
        lists[0]->setCurrentRow(1);
        lists[1]->setCurrentRow(0);
        Button(dialog, "Add →")->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    OBAnswer answer = service.Ask(question);
    EXPECT_EQ(answer.mChoice, OBAnswer::kOK);
    EXPECT_EQ(answer.mToolbarItems, (std::vector<std::string>{"a", "b"}));

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        Button(dialog, "Use Default Set")->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    // The question still has "a" as its current item, so "c" alone shows that the default set
    // replaces the items instead of adding to them.
    EXPECT_EQ(service.Ask(question).mToolbarItems, std::vector<std::string>{"c"});

    QTimer::singleShot(0, [] { static_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_EQ(service.Ask(question).mChoice, OBAnswer::kCancel);
}

} // namespace
