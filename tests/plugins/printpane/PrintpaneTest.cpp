/*
 * Loads the built print pane plug-in and works its panel as a print dialog would. A plain QObject
 * stands for the dialog: its properties hold the document type and the settings map, the panel
 * reaches them through QtPrintDialogHost, and the tests read the same map back. The first group of
 * tests makes one panel's view, restores it, acts on its controls and checks what was written at
 * once or on saving. The second group fills a temporary folder with libraries and tests how
 * PrintDialogPlugins loads them, adds their tabs and copes with failures.
 */
#include "tests/support/TestPaths.h"
#include "Common/OBScriptPrintSettingKeys.h"
#include "platform/qt-hosts/PrintDialogExtension.h"
#include "platform/qt-hosts/PanelledPrintDialog.h"
#include "platform/qt-hosts/PrintDialogPlugins.h"
#include "platform/qt-hosts/QtPrintDialogHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace Keys = OBScriptPrintSettingKeys;

// A plug-in this build makes, by its place in the build tree.
QString BuiltPlugin(std::string_view relative)
{
    return QString::fromStdString(TestPaths::BuildFile(relative));
}

QString Key(const char* key)
{
    return QLatin1String(key);
}

// A dialog's properties as the print dialog holds them, for a script unless told otherwise.
class PrintpaneTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pane is offered only for this document type, so without it Offered() would give an
        // empty list.
        mDialog.setProperty(PrintDialog::kDocumentTypeProperty, QString(Keys::kScreenplayDocumentType));
        SetValues({});
    }
    // The tests that never made a view leave mView null, which delete accepts.
    void TearDown() override { delete mView; }

    // Replaces the whole map. To change one value, take Values(), edit the copy and set it again,
    // or the other keys are lost.
    void SetValues(const QVariantMap& values) { mDialog.setProperty(PrintDialog::kSettingsProperty, values); }
    QVariantMap Values() const { return mDialog.property(PrintDialog::kSettingsProperty).toMap(); }
    QVariant Value(const char* key) const { return Values().value(Key(key)); }

    QList<PrintDialogPanel*> Offered(const QString& dialogType = PrintDialog::kApplicationPrintDialogType)
    {
        // instance() loads the library when first called and gives null if that fails; the cast
        // also gives null for a plug-in with another interface. The expectation records the
        // loader's reason, and the caller then gets an empty list.
        auto* extension = qobject_cast<PrintDialogExtension*>(mLoader.instance());
        EXPECT_TRUE(extension) << mLoader.errorString().toStdString();
        return extension != nullptr ? extension->PanelsFor(dialogType, mHost) : QList<PrintDialogPanel*>();
    }
    // The panel of a script's dialog, its view made and restored from the values.
    PrintDialogPanel& Restored(const QVariantMap& values)
    {
        // The values go in first, because RestoreValues() reads them into the controls.
        SetValues(values);
        const QList<PrintDialogPanel*> panels = Offered();
        EXPECT_EQ(panels.size(), 1);
        PrintDialogPanel& panel = *panels.front();
        // Kept in mView so that Find() can search it and TearDown() deletes it.
        mView = panel.View();
        EXPECT_TRUE(panel.RestoreValues());
        return panel;
    }
    template <class Control>
    Control* Find(const char* name) const
    {
        // Looks the control up by its object name, so the names in the pane's view are part of
        // what these tests fix.
        auto* control = mView->findChild<Control*>(QLatin1String(name));
        EXPECT_TRUE(control) << name;
        return control;
    }

    QObject mDialog;
    // Bound to mDialog, which must stay declared above it: members are constructed in the order of
    // their declaration and destroyed in reverse.
    QtPrintDialogHost mHost{mDialog};
    QPluginLoader mLoader{BuiltPlugin("plugins/printpane.so")};
    QWidget* mView = nullptr;
};

TEST_F(PrintpaneTest, OfferedOnlyForAScriptInAnApplicationsPrintDialog)
{
    const QList<PrintDialogPanel*> panels = Offered();
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.front()->Name(), "Ombrel");
    EXPECT_EQ(panels.front()->Kind(), "org.ombrel.printpane");
    EXPECT_TRUE(panels.front()->ShouldHide());
    EXPECT_TRUE(panels.front()->SummaryInfo().isEmpty());

    // Three refusals, one condition changed at a time: another kind of dialog, a document that is
    // not a script, and no document type at all.
    EXPECT_TRUE(Offered("another dialog").isEmpty());
    mDialog.setProperty(PrintDialog::kDocumentTypeProperty, QString("com.ombrel.print.documenttype.text"));
    EXPECT_TRUE(Offered().isEmpty());
    mDialog.setProperty(PrintDialog::kDocumentTypeProperty, QVariant());
    EXPECT_TRUE(Offered().isEmpty());
}

// One user action and the single setting it must write. The name only labels a failure.
struct ActionCase {
    const char* name;
    std::function<void(QWidget& view)> act;
    const char* key;
    QVariant written;
};

void Click(QWidget& view, const char* name)
{
    view.findChild<QAbstractButton*>(QLatin1String(name))->click();
}

// The tag is the button's id in its group, which is also the number written to the settings.
void Cell(QWidget& view, const char* group, int tag)
{
    view.findChild<QButtonGroup*>(QLatin1String(group))->button(tag)->click();
}

void Choose(QWidget& view, const char* name, int index)
{
    auto* popUp = view.findChild<QComboBox*>(QLatin1String(name));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is emitted by hand.
    popUp->setCurrentIndex(index);
    emit popUp->activated(index);
}

void Commit(QWidget& view, const char* name, const QString& text)
{
    auto* field = view.findChild<QLineEdit*>(QLatin1String(name));
    // setText() alone does not finish an edit; emitting editingFinished() stands for Return or
    // leaving the field.
    field->setText(text);
    emit field->editingFinished();
}

TEST_F(PrintpaneTest, EachControlWritesItsKeyAtOnce)
{
    const ActionCase cases[] = {
        {"title page", [](QWidget& v) { Click(v, "titlePage"); }, Keys::kIncludeTitlePageKey, true},
        {"revisions in colour", [](QWidget& v) { Click(v, "revisionInColor"); }, Keys::kRevisionsInColorKey, true},
        {"text in colour", [](QWidget& v) { Click(v, "textInColor"); }, Keys::kTextInColorKey, true},
        {"back to front", [](QWidget& v) { Click(v, "backToFront"); }, Keys::kBackToFrontKey, true},
        {"format scan off", [](QWidget& v) { Click(v, "formatScan"); }, Keys::kFormatScanKey, false},
        {"top of page",
         [](QWidget& v) {
             // Top of page is enabled only while a character is chosen, and click() does nothing
             // on a disabled button.
             Choose(v, "characterName", 1);
             Click(v, "topOfPage");
         },
         Keys::kCharSidesToTopOfPageKey, true},
        {"odd pages", [](QWidget& v) { Choose(v, "oddOrEventPages", 1); }, Keys::kOddEvenAllPagesKey, 1},
        {"even pages", [](QWidget& v) { Choose(v, "oddOrEventPages", 2); }, Keys::kOddEvenAllPagesKey, 2},
        {"all pages", [](QWidget& v) { Choose(v, "oddOrEventPages", 0); }, Keys::kOddEvenAllPagesKey, 0},
        {"revised pages", [](QWidget& v) { Cell(v, "revisionRadio", 2); }, Keys::kRevisionSetKey, 2},
        {"scenes", [](QWidget& v) { Cell(v, "pagesOrScenes", 1); }, Keys::kPagesOrScenesKey, 1},
        {"page range", [](QWidget& v) { Commit(v, "customPageRange", "3-5"); }, Keys::kPageRangeOverrideKey,
         QString("3-5")},
        {"scene range", [](QWidget& v) { Commit(v, "customSceneRange", "2"); }, Keys::kSceneRangeOverrideKey,
         QString("2")},
    };
    for (const ActionCase& test : cases) {
        // Format scan starts on so that one click turns it off, and the odd/even choice starts at
        // 1 so that "all pages" has to write a 0. The character list gives "top of page" a name to
        // choose at index 1.
        Restored({{Key(Keys::kFormatScanKey), true},
                  {Key(Keys::kOddEvenAllPagesKey), 1},
                  {Key(Keys::kCharacterSidesKey), QStringList{"MARY"}}});
        test.act(*mView);
        EXPECT_EQ(Value(test.key), test.written) << test.name;
        // QVariant compares numbers across types, so true would equal 1; the type is checked as
        // well because the stored kind matters to whoever reads the setting.
        EXPECT_EQ(Value(test.key).typeId(), test.written.typeId()) << test.name;
        // The next round's Restored() overwrites mView, so this view has to go first.
        delete mView;
        mView = nullptr;
    }
}

TEST_F(PrintpaneTest, TheRevisionsPopUpServesOnlyTheSelectedRevisionSet)
{
    Restored({{Key(Keys::kRevisionsKey), QStringList{"Blue", "Pink"}}});
    auto* revisions = Find<QComboBox>("revisions");
    EXPECT_FALSE(revisions->isEnabled());
    // Button 1 is the selected revision set, the one choice that needs the pop-up; with 3, or with
    // nothing restored, it is disabled.
    Cell(*mView, "revisionRadio", 1);
    EXPECT_TRUE(revisions->isEnabled());
    EXPECT_EQ(Value(Keys::kRevisionSetKey), 1);
    Cell(*mView, "revisionRadio", 3);
    EXPECT_FALSE(revisions->isEnabled());
}

TEST_F(PrintpaneTest, ChoosingRangesSelectsThemAndMovesTheFocus)
{
    Restored({});
    mView->show();
    auto* pages = Find<QLineEdit>("customPageRange");
    auto* scenes = Find<QLineEdit>("customSceneRange");
    Cell(*mView, "pagesOrScenes", 1);
    // focusWidget() tells which child of the view last took the focus, so the check does not
    // depend on the window being active.
    EXPECT_EQ(mView->focusWidget(), scenes);
    Cell(*mView, "pagesOrScenes", 0);
    EXPECT_EQ(mView->focusWidget(), pages);

    // keyClicks() sends real key events, so the field reports an edit by the user, which setText()
    // does not. Typing in the scene field afterwards selects scenes and empties the page field.
    QTest::keyClicks(pages, "4");
    QTest::keyClicks(scenes, "2");
    EXPECT_EQ(Value(Keys::kPagesOrScenesKey), 1);
    EXPECT_EQ(mView->findChild<QButtonGroup*>("pagesOrScenes")->checkedId(), 1);
    EXPECT_TRUE(pages->text().isEmpty());
    // Emptying the page field leaves its value to its own action.
    EXPECT_EQ(Value(Keys::kPageRangeOverrideKey), QString(""));
}

// The view is made anew for each dialog while the job keeps the last dialog's choice.
TEST_F(PrintpaneTest, APageRangeTypedAfterAPrintByScenesPrintsThosePages)
{
    Restored({{Key(Keys::kPagesOrScenesKey), 1}, {Key(Keys::kSceneRangeOverrideKey), QString("2")}});
    mView->show();
    // The restored choice of scenes stands until the user types a page range.
    EXPECT_EQ(mView->findChild<QButtonGroup*>("pagesOrScenes")->checkedId(), 1);
    EXPECT_EQ(Find<QLineEdit>("customSceneRange")->text(), "2");
    auto* pages = Find<QLineEdit>("customPageRange");
    QTest::keyClicks(pages, "3-6");
    // keyClicks() typed no Return, so the edit is finished by hand to have the range written.
    emit pages->editingFinished();
    EXPECT_EQ(Value(Keys::kPagesOrScenesKey), 0);
    EXPECT_EQ(Value(Keys::kPageRangeOverrideKey), QString("3-6"));
    // The two ranges exclude each other: typing one empties the other's field.
    EXPECT_TRUE(Find<QLineEdit>("customSceneRange")->text().isEmpty());
}

TEST_F(PrintpaneTest, ACharacterEnablesTopOfPageAndWritesNothing)
{
    Restored({{Key(Keys::kCharacterSidesKey), QStringList{"MARY", "JOSE"}}});
    auto* topOfPage = Find<QCheckBox>("topOfPage");
    // The whole map is compared afterwards, so a write to any key would show. The chosen name is
    // written only by SaveValues().
    const QVariantMap before = Values();
    Choose(*mView, "characterName", 2);
    EXPECT_TRUE(topOfPage->isEnabled());
    // Index 0 is the entry for no character; the names start at 1.
    Choose(*mView, "characterName", 0);
    EXPECT_FALSE(topOfPage->isEnabled());
    EXPECT_EQ(Values(), before);
}

TEST_F(PrintpaneTest, RestoreSetsTheControlsFromTheValuesAndASecondRestoreAddsNothing)
{
    const QVariantMap values{{Key(Keys::kPageRangeOverrideKey), QString("7")},
                             {Key(Keys::kTextInColorKey), true},
                             {Key(Keys::kBackToFrontKey), 1},
                             {Key(Keys::kIncludeTitlePageKey), false},
                             {Key(Keys::kOddEvenAllPagesKey), 2},
                             {Key(Keys::kRevisionSetKey), 1},
                             {Key(Keys::kCharacterSidesKey), QStringList{"MARY", "JOSE"}},
                             {Key(Keys::kRevisionsKey), QStringList{"Blue", "Pink", "Yellow"}},
                             {Key(Keys::kSelectedRevisionKey), QString("Pink")}};
    PrintDialogPanel& panel = Restored(values);
    // Changes both controls behind the settings' back, so the second restore has something to
    // undo.
    Find<QLineEdit>("customPageRange")->setText("9");
    Find<QComboBox>("characterName")->setCurrentIndex(1);
    EXPECT_TRUE(panel.RestoreValues());

    // A page range is not carried over: restoring empties both the field and the stored value,
    // even though "7" was given.
    EXPECT_TRUE(Find<QLineEdit>("customPageRange")->text().isEmpty());
    EXPECT_EQ(Value(Keys::kPageRangeOverrideKey), QString(""));
    EXPECT_TRUE(Find<QCheckBox>("textInColor")->isChecked());
    // The value given was the int 1, not a bool, and it does not check the box; a true does.
    EXPECT_FALSE(Find<QCheckBox>("backToFront")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("titlePage")->isChecked());
    EXPECT_EQ(Find<QComboBox>("oddOrEventPages")->currentIndex(), 2);
    EXPECT_EQ(mView->findChild<QButtonGroup*>("revisionRadio")->checkedId(), 1);
    auto* characters = Find<QComboBox>("characterName");
    // One entry for no character plus two names. A second restore that appended instead of
    // refilling would give more.
    ASSERT_EQ(characters->count(), 3);
    EXPECT_EQ(characters->currentIndex(), 0);
    EXPECT_EQ(characters->itemText(1), "MARY");
    EXPECT_EQ(characters->itemText(2), "JOSE");
    auto* revisions = Find<QComboBox>("revisions");
    EXPECT_EQ(revisions->count(), 3);
    EXPECT_EQ(revisions->currentText(), "Pink");
    EXPECT_TRUE(revisions->isEnabled());
}

TEST_F(PrintpaneTest, RestoredNumbersOutsideTheControlsSelectTheFirst)
{
    // Neither 7 nor -1 names an entry or a button, and both must fall back to 0 instead of leaving
    // the control with nothing selected.
    Restored({{Key(Keys::kOddEvenAllPagesKey), 2}, {Key(Keys::kRevisionSetKey), 2}});
    Restored({{Key(Keys::kOddEvenAllPagesKey), 7}, {Key(Keys::kRevisionSetKey), -1}});
    EXPECT_EQ(Find<QComboBox>("oddOrEventPages")->currentIndex(), 0);
    EXPECT_EQ(mView->findChild<QButtonGroup*>("revisionRadio")->checkedId(), 0);
}

TEST_F(PrintpaneTest, SaveWritesTheCharacterTheRevisionAndBothRanges)
{
    PrintDialogPanel& panel = Restored({{Key(Keys::kCharacterSidesKey), QStringList{"MARY", "JOSE"}},
                                        {Key(Keys::kCharacterSideKey), QString("old")},
                                        {Key(Keys::kRevisionsKey), QStringList{"Blue", "Pink"}},
                                        {Key(Keys::kSelectedRevisionKey), QString("Blue")}});
    // No character is selected yet, so saving removes the stored "old" instead of leaving a stale
    // name behind.
    EXPECT_TRUE(panel.SaveValues());
    EXPECT_FALSE(Values().contains(Key(Keys::kCharacterSideKey)));

    // These setters emit neither activated() nor editingFinished(), so the values read below come
    // from SaveValues(). Character index 2 is "JOSE" because of the empty choice before the names;
    // revisions have no such entry, so index 1 is "Pink".
    Find<QComboBox>("characterName")->setCurrentIndex(2);
    Find<QComboBox>("revisions")->setCurrentIndex(1);
    Find<QLineEdit>("customPageRange")->setText("2-4");
    Find<QLineEdit>("customSceneRange")->setText("5");
    EXPECT_TRUE(panel.SaveValues());
    EXPECT_EQ(Value(Keys::kCharacterSideKey), QString("JOSE"));
    EXPECT_EQ(Value(Keys::kSelectedRevisionKey), QString("Pink"));
    EXPECT_EQ(Value(Keys::kPageRangeOverrideKey), QString("2-4"));
    EXPECT_EQ(Value(Keys::kSceneRangeOverrideKey), QString("5"));
}

TEST_F(PrintpaneTest, WithoutRevisionsTheSelectedRevisionSavesEmpty)
{
    PrintDialogPanel& panel = Restored({{Key(Keys::kRevisionsKey), QStringList{}},
                                        {Key(Keys::kSelectedRevisionKey), QString("")}});
    EXPECT_TRUE(panel.SaveValues());
    // With no revision to select, the key is kept with an empty string, not removed.
    EXPECT_EQ(Value(Keys::kSelectedRevisionKey), QString(""));
}

// The host: the libraries of a folder, each asked for the panels of a dialog.
class PrintDialogPluginsTest : public PrintpaneTest {
protected:
    QString Folder(const QStringList& libraries)
    {
        for (const QString& library : libraries) {
            // Each copy keeps its file name, and QFile::copy() does not overwrite, so two
            // libraries of the same name cannot share the folder.
            const QString copy = mFolder.filePath(QFileInfo(library).fileName());
            EXPECT_TRUE(QFile::copy(library, copy)) << library.toStdString();
        }
        return mFolder.path();
    }

    QTemporaryDir mFolder;
};

TEST_F(PrintDialogPluginsTest, TheFoldersPaneBecomesTheDialogsOmbrelTab)
{
    const QString folder = Folder({BuiltPlugin("plugins/printpane.so")});
    PrintDialogPlugins plugins(folder, PrintDialog::kApplicationPrintDialogType, mHost);
    ASSERT_EQ(plugins.Panels().size(), 1);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // Set before AddTabsTo(), which makes the views and restores them from these values; the
    // checked box below depends on it.
    mDialog.setProperty(PrintDialog::kSettingsProperty, QVariantMap{{Key(Keys::kBackToFrontKey), true}});
    plugins.AddTabsTo(dialog);
    QStringList tabs;
    // The print dialog is Qt's own, so every tab widget in it is searched instead of assuming
    // where the new tab lands.
    for (QTabWidget* widget : dialog.findChildren<QTabWidget*>())
        for (int tab = 0; tab < widget->count(); ++tab)
            tabs << widget->tabText(tab);
    EXPECT_EQ(tabs.count("Ombrel"), 1) << tabs.join(", ").toStdString();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("backToFront")->isChecked());

    // Panels are asked for on construction, so the changed document type is tried with a new
    // PrintDialogPlugins.
    mDialog.setProperty(PrintDialog::kDocumentTypeProperty, QString("com.ombrel.print.documenttype.text"));
    EXPECT_TRUE(PrintDialogPlugins(folder, PrintDialog::kApplicationPrintDialogType, mHost).Panels().isEmpty());
}

TEST_F(PrintDialogPluginsTest, LibrariesThatAreNoPrintDialogPluginsAreSkippedWithALineEach)
{
    QFile broken(mFolder.filePath("broken.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    // A library that loads properly but is a Qt platform plug-in, not a print dialog extension. It
    // fails at a later step than broken.so, which cannot be loaded at all.
    const QString other = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so";
    const QString folder = Folder({other, BuiltPlugin("plugins/printpane.so")});

    testing::internal::CaptureStderr();
    const PrintDialogPlugins plugins(folder, PrintDialog::kApplicationPrintDialogType, mHost);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(plugins.Panels().size(), 1);
    // One line for each of the two rejected libraries and none for the pane that was accepted.
    EXPECT_EQ(QString::fromStdString(errors).count('\n'), 2) << errors;
    EXPECT_NE(errors.find("broken.so"), std::string::npos) << errors;
    EXPECT_NE(errors.find("libqoffscreen.so"), std::string::npos) << errors;
}

TEST_F(PrintDialogPluginsTest, APanelThatThrowsIsDroppedAndTheDialogGoesOn)
{
    const QString folder = Folder({BuiltPlugin("tests/throwingprintdialog.so"), BuiltPlugin("plugins/printpane.so")});
    PrintDialogPlugins plugins(folder, PrintDialog::kApplicationPrintDialogType, mHost);
    // The throwing plug-in still delivers its panel here; the exception comes later, when the
    // panel is asked for its view.
    ASSERT_EQ(plugins.Panels().size(), 2);
    QPrinter printer;
    QPrintDialog dialog(&printer);

    testing::internal::CaptureStderr();
    plugins.AddTabsTo(dialog);
    // Called after the failure to show that the dropped panel is not asked again: the log holds a
    // single line for both calls.
    plugins.SaveValues();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(plugins.Panels().size(), 1);
    EXPECT_EQ(plugins.Panels().front()->Name(), "Ombrel");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("backToFront"));
    EXPECT_EQ(QString::fromStdString(errors).count('\n'), 1) << errors;
    EXPECT_NE(errors.find("no view today"), std::string::npos) << errors;
}

TEST_F(PrintDialogPluginsTest, APanelHearsItsViewShowAndAnAcceptedDialogClosesOnlyWhenThePanelsMayHide)
{
    PrintDialogPlugins plugins(Folder({BuiltPlugin("tests/recordingprintdialog.so")}),
                               PrintDialog::kApplicationPrintDialogType, mHost);
    ASSERT_EQ(plugins.Panels().size(), 1);
    QPrinter printer;
    PanelledPrintDialog dialog(printer);
    dialog.AddTabsOf(plugins);
    QWidget* view = nullptr;
    // The recording panel's view is a label, recognised by its text.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == "recording")
            view = label;
    ASSERT_NE(view, nullptr);
    dialog.show();
    // As the user opens the dialog's options and picks the panel's tab.
    for (QWidget* widget = view; widget != &dialog; widget = widget->parentWidget()) {
        // A tab widget keeps its pages in a QStackedWidget, so making each enclosing page current
        // on the way up brings the view to the front whatever it is nested in.
        if (auto* tabs = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            tabs->setCurrentWidget(widget);
        widget->show();
    }
    EXPECT_EQ(Value("willShow").toInt(), 1);
    // The panel is told each time its view is shown, not just the first, so the count goes from 1
    // to 2.
    view->hide();
    view->show();
    EXPECT_EQ(Value("willShow").toInt(), 2);

    // The panel keeps its counts in the same map, so the map is copied and extended; setting a
    // fresh one would lose them.
    QVariantMap values = Values();
    values.insert("mayHide", false);
    SetValues(values);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "the panel wants to stay";
    // Accepting asked the panel once, and its refusal kept the dialog open.
    EXPECT_EQ(Value("shouldHide").toInt(), 1);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible()) << "cancel always closes";
    // Still 1: cancelling closes the dialog without asking the panel.
    EXPECT_EQ(Value("shouldHide").toInt(), 1);

    dialog.show();
    values = Values();
    values.insert("mayHide", true);
    SetValues(values);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PrintDialogPluginsTest, AnEmptyFolderOffersNothing)
{
    EXPECT_TRUE(PrintDialogPlugins(mFolder.path(), PrintDialog::kApplicationPrintDialogType, mHost).Panels().isEmpty());
    // A folder that does not exist counts as an empty one and is no error.
    EXPECT_TRUE(PrintDialogPlugins(mFolder.filePath("missing"), PrintDialog::kApplicationPrintDialogType, mHost)
                    .Panels()
                    .isEmpty());
}

} // namespace
