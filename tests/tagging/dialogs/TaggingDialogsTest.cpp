// Tagging through the main window and its dialogs, with real clicks, keys and drops on a small script: the
// add-element dialog, the confirmations, the search of other scenes, clearing elements and categories.
#include "tests/tagging/dialogs/DialogAnswers.h"
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/RunLoop.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/dialogs/ConMenuWindow.h"
#include "tagging/dialogs/ConfirmAddWindow.h"
#include "tagging/dialogs/ConfirmDeleteWindow.h"
#include "tagging/dialogs/TaggingDialogs.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/ElementControlGroup.h"
#include "tagging/mainwindow/ElementListBox.h"
#include "tagging/mainwindow/MultiSelectElementListBox.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvas.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/mainwindow/StyledListBox.h"
#include "tagging/model/ElementScene.h"

#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>
#include <QUrl>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Named: the unity build puts this file beside others with names of their own.
namespace tagging_dialogs {

constexpr int kHeadingCode = 1;
constexpr int kActionCode = 2;

// Scene keys 0, 3, 6, 9, 12 and 15 hold "lamp" (0 in "A lamp stands by the door."); scene 42 does not.
const std::vector<int> kLampScenes = {0, 3, 6, 9, 12, 15};
constexpr int kLastScene = 42;

struct Tag {
    std::string element;
    std::string category;
    std::int32_t scene, paragraph, start, length;
    bool operator==(const Tag&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tag& tag)
{
    return out << tag.element << "/" << tag.category << " in " << tag.scene << " at " << tag.paragraph << ":"
               << tag.start << "+" << tag.length;
}

struct Link {
    std::string element;
    std::string category;
    std::int32_t scene;
    bool operator==(const Link&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Link& link)
{
    return out << link.element << "/" << link.category << " in " << link.scene;
}

class TaggingDialogsTest : public MainWindowTest {
protected:
    TaggingDialogsTest()
    {
        Start();
        TaggingDialogs::Attach(*window);
        LoadFixture();
    }

    void LoadFixture()
    {
        Document& document = app.Doc();
        document.FileName = "Lamp.obx";
        document.ScriptElementList.AddElement("Scene Heading", kHeadingCode, 108, 72);
        document.ScriptElementList.AddElement("Action", kActionCode, 108, 72);
        std::int32_t id = 0;
        const auto add = [&](int code, const std::string& text) {
            document.ParagraphList.AddParagraph(std::to_string(id + 1), "1", "1/8", id, code, text);
            ++id;
        };
        for (int scene : kLampScenes) {
            add(kHeadingCode, "INT. ROOM " + std::to_string(scene) + " - DAY");
            add(kActionCode, scene == 0 ? "A lamp stands by the door." : "The lamp is on.");
            add(kActionCode, "Rain.");
        }
        while (id < kLastScene)
            add(kActionCode, "Quiet.");
        add(kHeadingCode, "EXT. GARDEN - NIGHT");
        add(kActionCode, "Nothing here.");
        document.ParagraphList.SetElementTypes();
        window->DisplayDocument(false);
        RunLoop::Instance().RunUntilIdle();
    }

    std::int32_t CategoryID(const std::string& name) const { return app.Doc().ZAZCategoryList.GetCategoryByName(name); }
    int CategoryRow(const std::string& name) const
    {
        const auto& list = Categories();
        for (int row = 0; row < list.ListCount(); ++row)
            if (list.Cell(row, StyledListBox::kNameColumn) == name)
                return row;
        return -1;
    }
    SceneListBox& Scenes() const { return Named<SceneListBox>("SceneHeadingLB"); }
    CategoryListBox& Categories() const { return Named<CategoryControlGroup>("CCG").ZAZCategoryLB(); }
    ElementControlGroup& ECG() const { return Named<ElementControlGroup>("ECG"); }
    ScriptEditField& Field(std::size_t index) const
    {
        return Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().Field(index);
    }
    static QTextEdit& Edit(const ScriptEditField& field) { return *static_cast<QTextEdit*>(field.Widget()); }
    static QPoint PointAt(const ScriptEditField& field, int position)
    {
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        return Edit(field).cursorRect(cursor).center();
    }
    static QColor ColourAt(const ScriptEditField& field, int position)
    {
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat().foreground().color();
    }
    static QPoint RowCentre(const Listbox& list, int row, int column)
    {
        const std::vector<int> cell = list.CellBounds(row, column);
        return {cell[0] + cell[2] / 2, cell[1] + cell[3] / 2};
    }
    static void ClickRow(Listbox& list, int row, int column, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, keys, RowCentre(list, row, column));
    }
    static void Click(PushButton& button) { QTest::mouseClick(button.Widget(), Qt::LeftButton); }
    static void Click(QuendarBevelButton& button) { QTest::mouseClick(button.Widget(), Qt::LeftButton); }

    // "lamp" selected in the first action of the scene shown, as the user selects it.
    void SelectLamp()
    {
        ScriptEditField& field = Field(1);
        const std::string text = field.Text();
        field.SetSelStart(static_cast<int>(text.find("lamp")));
        field.SetSelLength(4);
    }
    void ClickInsideTheSelection()
    {
        ScriptEditField& field = Field(1);
        QTest::mouseClick(Edit(field).viewport(), Qt::LeftButton, {}, PointAt(field, field.SelStart() + 1));
        RunLoop::Instance().RunUntilIdle();
    }
    // The selection tagged as the category, as the add-element dialog hands it over.
    void TagLampAs(const std::string& category)
    {
        SelectLamp();
        app.CurrentSelection().SetElementText("lamp");
        window->AddElementToList(category);
        RunLoop::Instance().RunUntilIdle();
    }

    std::vector<Tag> Tags() const
    {
        std::vector<Tag> tags;
        const Document& document = app.Doc();
        for (const auto& instance : document.ElementInstanceList.List())
            tags.push_back({document.ZAZElementList.GetItemByElementID(instance->ElementID())->Text(),
                            document.ZAZCategoryList.GetCategoryByID(instance->CategoryID())->GetText(),
                            instance->SceneID(), instance->ParagraphID(), instance->Start(), instance->Length()});
        return tags;
    }
    std::vector<Link> Links() const
    {
        std::vector<Link> links;
        const Document& document = app.Doc();
        for (const auto& link : document.ElementSceneList.List())
            links.push_back({document.ZAZElementList.GetItemByElementID(link->GetElementID())->Text(),
                             document.ZAZCategoryList.GetCategoryByID(link->GetCategoryID())->GetText(),
                             link->GetSceneID()});
        return links;
    }
    std::vector<std::string> ElementTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& element : app.Doc().ZAZElementList.List())
            texts.push_back(element->Text());
        return texts;
    }

    DialogAnswers answers;
};

TEST_F(TaggingDialogsTest, AClickInsideTheSelectionAddsItUnderTheCategoryChosenInTheDialog)
{
    SelectLamp();
    answers.Then("Add an Element to this Scene", [&] {
        auto& dialog = Window::Instance<ConMenuWindow>();
        EXPECT_EQ(dialog.ElementTextField().Text(), "lamp");
        EXPECT_EQ(dialog.ElementField().Text(), "lamp");
        EXPECT_EQ(dialog.StaticText1().Text(), "Mark the text:");
        EXPECT_FALSE(dialog.ApplyPB().Enabled());
        EXPECT_FALSE(dialog.ApplyPB().Default());
        EXPECT_TRUE(dialog.OkPB().Default());
        EXPECT_EQ(dialog.CancelPB().Caption(), "Cancel");
        EXPECT_EQ(dialog.SceneHeadingLB().Cell(0, 0), "00000000");
        ClickRow(dialog.CategoryLB(), CategoryRow("Props"), 1);
        EXPECT_EQ(Categories().ListIndex(), CategoryRow("Props")) << "the main window's list follows";
        Click(dialog.OkPB());
    });
    ClickInsideTheSelection();
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"lamp", "Props", 0, 1, 2, 4}}));
    EXPECT_EQ(Links(), (std::vector<Link>{{"lamp", "Props", 0}}));
    EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(Categories().Cell(CategoryRow("Props"), StyledListBox::kMarkerColumn), "+");
    const Color props = app.Doc().ZAZCategoryList.GetCategoryByID(CategoryID("Props"))->TextColor();
    EXPECT_EQ(ColourAt(Field(1), 3), QColor(props.Red(), props.Green(), props.Blue()));
    const CurrentSelectionData& selection = app.CurrentSelection();
    EXPECT_EQ(std::make_tuple(selection.GetWhichField(), selection.GetParagraphID(), selection.GetSelStart(),
                              selection.GetSelLength(), selection.GetSelText()),
              std::make_tuple(1, 1, 0, 0, std::string()));
    EXPECT_FALSE(app.AutosaveTimer().InhibitAutosave()) << "the dialog's hold ends with it";
}

TEST_F(TaggingDialogsTest, AddElementWithNothingSelectedOffersOtherScenesElementsAndAddsThemWithoutInstances)
{
    Document& document = app.Doc();
    for (const char* text : {"desk", "bell", "chair", "vase", "apple"})
        document.AddElementToElementList(3, "Props", text);
    document.AddElementToElementList(0, "Props", "vase");
    Categories().SetListIndex(CategoryRow("Props"));
    app.SetCurrentSelection(1, 1, 0, 0, "");
    answers.Then("Add an Element to this Scene", [&] {
        auto& dialog = Window::Instance<ConMenuWindow>();
        auto& elements = dialog.ElementLB();
        EXPECT_EQ(dialog.ElementField().Text(), "");
        EXPECT_EQ(dialog.ElementTextField().Text(), "");
        EXPECT_EQ(dialog.StaticText1().Text(), "");
        EXPECT_TRUE(dialog.ApplyPB().Default());
        EXPECT_TRUE(dialog.ApplyPB().Enabled());
        EXPECT_FALSE(dialog.OkPB().Default());
        EXPECT_EQ(dialog.CancelPB().Caption(), "Close");
        ASSERT_EQ(elements.ListCount(), 4) << "vase is in this scene already";
        EXPECT_EQ(elements.Cell(1, 0), "bell");
        ClickRow(elements, 1, 0);
        EXPECT_EQ(dialog.ElementField().Text(), "bell");
        Click(dialog.ApplyPB());
        ASSERT_EQ(elements.ListCount(), 3) << "an added element leaves the list";
        EXPECT_EQ(elements.Cell(1, 0), "chair");
        EXPECT_EQ(dialog.ElementField().Text(), "");
        EXPECT_EQ(dialog.CategoryLB().ListIndex(), CategoryRow("Props"));
        for (int row = 0; row < 3; ++row)
            ClickRow(elements, row, 0, row == 0 ? Qt::NoModifier : Qt::ControlModifier);
        EXPECT_EQ(dialog.ElementField().Text(), "3 Elements selected");
        EXPECT_FALSE(dialog.ElementField().Enabled());
        Click(dialog.OkPB());
    });
    Click(ECG().AddElementPB());
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_TRUE(Tags().empty()) << "without selected text no instance";
    const std::vector<Link> links = Links();
    EXPECT_EQ(std::vector<Link>(links.end() - 4, links.end()),
              (std::vector<Link>{{"bell", "Props", 0}, {"apple", "Props", 0}, {"chair", "Props", 0},
                                 {"desk", "Props", 0}}))
        << "the three in list order";
}

TEST_F(TaggingDialogsTest, TheDialogShowsTheScenesKeyAndMovesTheMainListWithItsCategory)
{
    Document& document = app.Doc();
    for (const char* text : {"desk", "bell", "chair"})
        document.AddElementToElementList(0, "Costumes", text);
    Scenes().SetListIndex(Scenes().ListCount() - 1);
    Categories().SetListIndex(CategoryRow("Props"));
    answers.Then("Add an Element to this Scene", [&] {
        auto& dialog = Window::Instance<ConMenuWindow>();
        EXPECT_EQ(dialog.SceneHeadingLB().Cell(0, 0), "00000042");
        EXPECT_EQ(dialog.SceneHeadingLB().Cell(0, 3), "GARDEN ");
        EXPECT_EQ(dialog.ElementLB().ListCount(), 0);
        ClickRow(dialog.CategoryLB(), CategoryRow("Costumes"), 1);
        EXPECT_EQ(Categories().ListIndex(), CategoryRow("Costumes"));
        auto& elements = dialog.ElementLB();
        ASSERT_EQ(elements.ListCount(), 3);
        ClickRow(elements, 0, 0);
        ClickRow(elements, 2, 0, Qt::ControlModifier);
        EXPECT_FALSE(dialog.ElementField().Enabled());
        ClickRow(elements, 1, 0);
        EXPECT_EQ(dialog.ElementField().Text(), "chair");
        EXPECT_TRUE(dialog.ElementField().Enabled()) << "one row again";
        QTest::keyClick(dialog.FrameWidget(), Qt::Key_Escape);
    });
    Click(ECG().AddElementPB());
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_EQ(Links().size(), 3u) << "Escape closes, adding nothing";
}

TEST_F(TaggingDialogsTest, AddElementWithoutAChosenSceneOpensNothing)
{
    Scenes().SetListIndex(-1);
    bool opened = false;
    window->ShowAddElementWindow = [&](std::optional<std::int32_t>, std::int32_t) { opened = true; };
    Click(ECG().AddElementPB());
    EXPECT_FALSE(opened);
}

TEST_F(TaggingDialogsTest, TheConfirmationRecordsOnlyOnYes)
{
    app.Prefs().ConfirmPref = 1;
    struct Case {
        const char* name;
        std::int32_t searchPref;
        std::function<void(ConfirmAddWindow&)> answer;
        bool recorded;
    };
    const Case cases[] = {
        {"Yes", 0, [](ConfirmAddWindow& dialog) { Click(dialog.YesPB()); }, true},
        {"No", 0, [](ConfirmAddWindow& dialog) { Click(dialog.NoPB()); }, false},
        {"Cancel", 1, [](ConfirmAddWindow& dialog) { Click(dialog.StopPB()); }, false},
        {"Return", 0, [](ConfirmAddWindow& dialog) { QTest::keyClick(dialog.FrameWidget(), Qt::Key_Return); },
         true},
        {"Escape, then No",
         0,
         [](ConfirmAddWindow& dialog) {
             QTest::keyClick(dialog.FrameWidget(), Qt::Key_Escape);
             EXPECT_FALSE(dialog.IsClosed()) << "Escape answers nothing";
             Click(dialog.NoPB());
         },
         false},
    };
    const Color props = app.Doc().ZAZCategoryList.GetCategoryByID(CategoryID("Props"))->TextColor();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        app.Doc().ElementInstanceList.FreeList();
        app.Doc().ElementSceneList.FreeList();
        app.Prefs().SearchPref = test.searchPref;
        answers.Then("Confirm", [&] {
            auto& dialog = Window::Instance<ConfirmAddWindow>();
            EXPECT_EQ(dialog.ElementText().Text(), "lamp");
            EXPECT_EQ(dialog.CategoryText().Text(), "Props");
            EXPECT_EQ(dialog.ElementText().TextColor(), props);
            EXPECT_EQ(dialog.CategoryText().TextColor(), props);
            EXPECT_EQ(dialog.StopPB().Visible(), test.searchPref != 0);
            EXPECT_TRUE(app.AutosaveTimer().InhibitAutosave());
            test.answer(dialog);
        });
        TagLampAs("Props");
        EXPECT_EQ(answers.Pending(), 0u);
        EXPECT_EQ(Tags().size(), test.recorded ? 1u : 0u);
        EXPECT_FALSE(app.AutosaveTimer().InhibitAutosave());
    }
}

TEST_F(TaggingDialogsTest, ASearchOfOtherScenesAsksInEachAndEndsAtCancel)
{
    app.Prefs().ConfirmPref = 1;
    app.Prefs().SearchPref = 1;
    const auto answer = [&](PushButton& (ConfirmAddWindow::*button)() const) {
        answers.Then("Confirm", [button] { Click((Window::Instance<ConfirmAddWindow>().*button)()); });
    };
    answer(&ConfirmAddWindow::YesPB);  // scene 0, the selection's own
    answer(&ConfirmAddWindow::YesPB);  // scene 3
    answer(&ConfirmAddWindow::NoPB);   // scene 6: skipped
    answer(&ConfirmAddWindow::StopPB); // scene 9: the search ends
    TagLampAs("Props");
    EXPECT_EQ(answers.Answered().size(), 4u) << "scenes 12 and 15 are not asked about";
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"lamp", "Props", 0, 1, 2, 4}, {"lamp", "Props", 3, 4, 4, 4}}));
    EXPECT_EQ(Scenes().ListIndex(), 0) << "back on the starting row";
    EXPECT_EQ(DialogAnswers::Showing("Opening File"), nullptr) << "the progress window closed";
}

TEST_F(TaggingDialogsTest, ASearchWithoutConfirmationTagsEveryOtherSceneHoldingTheText)
{
    app.Prefs().SearchPref = 1;
    TagLampAs("Props");
    std::vector<std::int32_t> scenes;
    for (const Tag& tag : Tags())
        scenes.push_back(tag.scene);
    EXPECT_EQ(scenes, (std::vector<std::int32_t>{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(Tags().back(), (Tag{"lamp", "Props", 15, 16, 4, 4}));
    EXPECT_EQ(Scenes().ListIndex(), 0);
}

TEST_F(TaggingDialogsTest, DeleteElementClearsByIDsAsFarAsTheUserSays)
{
    struct Case {
        const char* name;
        PushButton& (ConfirmDeleteWindow::*button)() const;
        std::vector<int> propsScenes;
        bool cleared;
        std::vector<int> propsLeft;
    };
    const Case cases[] = {
        {"Cancel", &ConfirmDeleteWindow::CancelPB, {0, 3}, false, {0, 3}},
        {"this scene only", &ConfirmDeleteWindow::ThisScenePB, {0, 3}, true, {3}},
        {"this scene, the last", &ConfirmDeleteWindow::ThisScenePB, {0}, true, {}},
        {"all scenes", &ConfirmDeleteWindow::AllScenesPB, {0, 3, 6}, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Document& document = app.Doc();
        document.ElementInstanceList.FreeList();
        document.ElementSceneList.FreeList();
        document.ZAZElementList.FreeList();
        // A "lamp" of another category, filed first, which clearing by text would take.
        document.AddElementToElementList(0, "Set Dressing", "lamp");
        for (int scene : test.propsScenes)
            document.AddElementToElementList(scene, "Props", "lamp");
        document.SetDirty(false);
        Scenes().SetListIndex(0);
        Categories().SetListIndex(CategoryRow("Props"));
        ASSERT_EQ(ECG().ElementLB().ListCount(), 1);
        ClickRow(ECG().ElementLB(), 0, 0);
        answers.Then("Confirm Delete Element", [&] {
            auto& dialog = Window::Instance<ConfirmDeleteWindow>();
            EXPECT_EQ(dialog.ElementText().Text(), "lamp");
            EXPECT_EQ(dialog.ElementText().TextColor(),
                      document.ZAZCategoryList.GetCategoryByID(CategoryID("Props"))->TextColor());
            EXPECT_TRUE(dialog.CancelPB().Default()) << "Return chooses Cancel";
            Click((dialog.*test.button)());
        });
        Click(ECG().ClearElementPB());
        RunLoop::Instance().RunUntilIdle();
        EXPECT_EQ(answers.Pending(), 0u);
        std::vector<Link> expected{{"lamp", "Set Dressing", 0}};
        for (int scene : test.propsLeft)
            expected.push_back({"lamp", "Props", scene});
        EXPECT_EQ(Links(), expected);
        EXPECT_EQ(document.FileDirty(), test.cleared);
        EXPECT_EQ(ElementTexts().size(), test.propsLeft.empty() ? 1u : 2u);
    }
}

TEST_F(TaggingDialogsTest, ClearCategoryClearsEachElementOnceAndDeletesTheCategory)
{
    Window holder;
    ProgressBar& bar = holder.Add<ProgressBar>("ProgressBar1");
    Document& document = app.Doc();
    document.AddElementToElementList(0, "Props", "lamp");
    document.AddElementToElementList(3, "Props", "lamp");
    document.AddElementToElementList(6, "Props", "lamp");
    document.AddElementToElementList(0, "Props", "vase");
    document.AddElementToElementList(0, "Set Dressing", "lamp");
    document.SetDirty(false);
    const std::int32_t props = CategoryID("Props");
    std::vector<std::shared_ptr<ElementScene>> entries;
    document.ElementSceneList.GetElementsByCategory(props, entries);
    ASSERT_EQ(entries.size(), 4u);
    window->ClearCategory(props, entries, bar);
    EXPECT_EQ(bar.Maximum(), 3);
    EXPECT_EQ(bar.Value(), 3) << "the bar passes every entry";
    EXPECT_EQ(Links(), (std::vector<Link>{{"lamp", "Set Dressing", 0}}));
    EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(CategoryRow("Props"), -1);
    EXPECT_TRUE(document.FileDirty());

    document.SetDirty(false);
    const std::int32_t notes = CategoryID("Notes");
    window->ClearCategory(notes, {}, bar);
    EXPECT_EQ(CategoryRow("Notes"), -1);
    EXPECT_TRUE(document.FileDirty());
}

TEST_F(TaggingDialogsTest, OnlyADragFromTheScriptTagsWhereItIsDropped)
{
    const auto drop = [&](Listbox& list, int row, QMimeData& data) {
        QWidget* viewport = list.View()->viewport();
        const QPoint at = RowCentre(list, row, list.ColumnCount() > 1 ? 1 : 0);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
        RunLoop::Instance().RunUntilIdle();
    };
    const auto fromScript = [](QMimeData& data) {
        data.setText("lamp");
        data.setData(ScriptEditField::kDragType, "lamp");
    };
    QMimeData foreign;
    foreign.setText("lamp");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/lamp.obx")});
    Categories().SetListIndex(CategoryRow("Cast Members"));
    SelectLamp();
    drop(Categories(), CategoryRow("Props"), foreign);
    drop(Categories(), CategoryRow("Props"), file);
    EXPECT_TRUE(Links().empty()) << "text from another program, or a file, tags nothing";

    QMimeData script;
    fromScript(script);
    drop(Categories(), CategoryRow("Props"), script);
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"lamp", "Props", 0, 1, 2, 4}}));

    // On the element list the chosen category holds; the selection is trimmed.
    Field(1).SetSelStart(1);
    Field(1).SetSelLength(6);
    QMimeData again;
    fromScript(again);
    ECG().ElementLB().AddARow("x", 0, 0);
    drop(ECG().ElementLB(), 0, again);
    EXPECT_EQ(Tags().back(), (Tag{"lamp", "Cast Members", 0, 1, 2, 4}));

    Field(1).SetSelStart(0);
    Field(1).SetSelLength(0);
    QMimeData empty;
    fromScript(empty);
    const std::size_t before = Links().size();
    drop(Categories(), CategoryRow("Props"), empty);
    EXPECT_EQ(Links().size(), before) << "an empty selection tags nothing";
}

} // namespace tagging_dialogs
