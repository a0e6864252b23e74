// Tagging through the main window and its dialogs, with real clicks, keys and drops on a small script: the
// add-element dialog, the confirmations, the search of other scenes, clearing elements and categories.
#include "tests/tagging/dialogs/TaggingDialogsFixture.h"

namespace tagging_dialogs {

// Follows an element from selected text to the document and out again: through the add-element
// dialog, the confirmation, the search of other scenes, drops on the lists, and the clearing of
// elements and categories. A dialog is answered from a step queued before the action, because the
// click that opens it returns only once it is closed; a test then checks that no step is left
// over, which shows that the dialogs expected did open. Results are read from three lists that can
// differ: marked text as tags, presence in scenes as links, and the elements themselves.
// Preferences decide whether a confirmation is asked for and whether other scenes are searched.
TEST_F(TaggingDialogsTest, AClickInsideTheSelectionAddsItUnderTheCategoryChosenInTheDialog)
{
    SelectLamp();
    answers.Then("Add an Element to this Scene", [&] {
        auto& dialog = Window::Instance<ConMenuWindow>();
        EXPECT_EQ(dialog.ElementTextField().Text(), "lamp");
        EXPECT_EQ(dialog.ElementField().Text(), "lamp");
        EXPECT_EQ(dialog.StaticText1().Text(), "Mark the text:");
        // With text selected there is one thing to add, so Apply is disabled and OK is the
        // default. With none the roles are reversed, as the next test shows.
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
    // The tag lies in paragraph 1, the first action of scene 0, where "lamp" takes up positions 2
    // to 5.
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"lamp", "Props", 0, 1, 2, 4}}));
    EXPECT_EQ(Links(), (std::vector<Link>{{"lamp", "Props", 0}}));
    EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(Categories().Cell(CategoryRow("Props"), StyledListBox::kMarkerColumn), "+");
    const Color props = app.Doc().ZAZCategoryList.GetCategoryByID(CategoryID("Props"))->TextColor();
    // Position 3 is the second letter of the tagged word, so the text has taken on the category's
    // colour.
    EXPECT_EQ(ColourAt(Field(1), 3), QColor(props.Red(), props.Green(), props.Blue()));
    const CurrentSelectionData& selection = app.CurrentSelection();
    // The selection keeps its field and paragraph but is emptied, so the same words cannot be
    // added again by a further click.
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
    // Vase is now in scene 0 as well as 3. The dialog offers what this scene does not have yet, so
    // four of the five remain: apple, bell, chair, desk.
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
        // Apply adds and leaves the dialog open. Bell goes, chair moves up to row 1, and the name
        // field is emptied for the next element.
        Click(dialog.ApplyPB());
        ASSERT_EQ(elements.ListCount(), 3) << "an added element leaves the list";
        EXPECT_EQ(elements.Cell(1, 0), "chair");
        EXPECT_EQ(dialog.ElementField().Text(), "");
        EXPECT_EQ(dialog.CategoryLB().ListIndex(), CategoryRow("Props"));
        // The first click, without a key, starts a new choice and the others extend it. With
        // several rows chosen there is no single name to edit, so the field shows the count and is
        // disabled.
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
    // Six links were filed before the dialog opened, so there are always four to take from the
    // end: bell from Apply, then the three that OK added.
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
    // The last scene, key 42, is chosen while the elements are filed in scene 0, so they are on
    // offer here. Props has no elements yet, and its list is empty until the category changes.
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
        // Rows 0 and 2 are chosen together, then a plain click on row 1 replaces both. The field
        // must come back to life with that row's name and not keep the count.
        ClickRow(elements, 2, 0, Qt::ControlModifier);
        EXPECT_FALSE(dialog.ElementField().Enabled());
        ClickRow(elements, 1, 0);
        EXPECT_EQ(dialog.ElementField().Text(), "chair");
        EXPECT_TRUE(dialog.ElementField().Enabled()) << "one row again";
        QTest::keyClick(dialog.FrameWidget(), Qt::Key_Escape);
    });
    Click(ECG().AddElementPB());
    EXPECT_EQ(answers.Pending(), 0u);
    // The three are the ones filed at the start.
    EXPECT_EQ(Links().size(), 3u) << "Escape closes, adding nothing";
}

TEST_F(TaggingDialogsTest, AddElementWithoutAChosenSceneOpensNothing)
{
    Scenes().SetListIndex(-1);
    bool opened = false;
    // The hook is replaced by one that only notes the call, so if the button did ask for a window,
    // no modal dialog would be left waiting for an answer.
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
             // Escape leaves the window open and the question unanswered, so the step still has to
             // press a button for the tagging to return.
             QTest::keyClick(dialog.FrameWidget(), Qt::Key_Escape);
             EXPECT_FALSE(dialog.IsClosed()) << "Escape answers nothing";
             Click(dialog.NoPB());
         },
         false},
    };
    const Color props = app.Doc().ZAZCategoryList.GetCategoryByID(CategoryID("Props"))->TextColor();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both lists are emptied each round, so the count of tags speaks of this round's answer
        // alone.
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
            // Autosave is held off while the question is open and must be released after every
            // kind of answer, which is checked again at the end of the round.
            EXPECT_TRUE(app.AutosaveTimer().InhibitAutosave());
            test.answer(dialog);
        });
        TagLampAs("Props");
        EXPECT_EQ(answers.Pending(), 0u);
        EXPECT_EQ(Tags().size(), test.recorded ? 1u : 0u);
        EXPECT_FALSE(app.AutosaveTimer().InhibitAutosave());
    }
}

TEST_F(TaggingDialogsTest, OkAndCloseTakesTheDialogAwayBeforeTheConfirmationAsks)
{
    app.Prefs().ConfirmPref = 1;
    SelectLamp();
    answers.Then("Add an Element to this Scene", [&] {
        auto& dialog = Window::Instance<ConMenuWindow>();
        ClickRow(dialog.CategoryLB(), CategoryRow("Props"), 1);
        Click(dialog.OkPB());
    });
    // The second step is queued in advance because the confirmation opens as a result of the click
    // in the first. By then the first dialog must no longer show, or two would stand on the
    // screen.
    answers.Then("Confirm", [&] {
        EXPECT_EQ(DialogAnswers::Showing("Add an Element to this Scene"), nullptr);
        Click(Window::Instance<ConfirmAddWindow>().YesPB());
    });
    ClickInsideTheSelection();
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_EQ(Tags().size(), 1u);
}

TEST_F(TaggingDialogsTest, ASearchOfOtherScenesAsksInEachAndEndsAtCancel)
{
    app.Prefs().ConfirmPref = 1;
    app.Prefs().SearchPref = 1;
    const auto answer = [&](PushButton& (ConfirmAddWindow::*button)() const) {
        // The button is captured by value, since the step runs long after this helper's parameter
        // is gone. It is a pointer to the method, as the window does not exist yet when the answer
        // is queued.
        answers.Then("Confirm", [button] { Click((Window::Instance<ConfirmAddWindow>().*button)()); });
    };
    answer(&ConfirmAddWindow::YesPB);  // scene 0, the selection's own
    answer(&ConfirmAddWindow::YesPB);  // scene 3
    answer(&ConfirmAddWindow::NoPB);   // scene 6: skipped
    answer(&ConfirmAddWindow::StopPB); // scene 9: the search ends
    TagLampAs("Props");
    EXPECT_EQ(answers.Answered().size(), 4u) << "scenes 12 and 15 are not asked about";
    // Scene 6 was declined and the search was stopped at 9, so two tags remain. In scene 3 the
    // action is paragraph 4 and "lamp" starts at 4, not at 2 as in scene 0, so the position was
    // found anew.
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"lamp", "Props", 0, 1, 2, 4}, {"lamp", "Props", 3, 4, 4, 4}}));
    EXPECT_EQ(Scenes().ListIndex(), 0) << "back on the starting row";
    EXPECT_EQ(DialogAnswers::Showing("Opening File"), nullptr) << "the progress window closed";
}

TEST_F(TaggingDialogsTest, ASearchWithoutConfirmationTagsEveryOtherSceneHoldingTheText)
{
    // Confirmation is not turned on, and no answers are queued because no question should come.
    // The search visits the scenes in script order and ends on the row it started from.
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
        // Elements are freed along with their tags and links, so the number of elements at the end
        // of a round can be told exactly.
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
        // The list holds the Props lamp alone, although another lamp is in the same scene, so the
        // row clicked stands for one particular element.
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
        // The Set Dressing lamp must survive every answer. It was filed first, so it also leads
        // the list of expected links.
        std::vector<Link> expected{{"lamp", "Set Dressing", 0}};
        for (int scene : test.propsLeft)
            expected.push_back({"lamp", "Props", scene});
        EXPECT_EQ(Links(), expected);
        EXPECT_EQ(document.FileDirty(), test.cleared);
        // An element that has lost its last scene is deleted as well. Props in 0 and 3 cleared
        // from 0 leaves two elements; Props in 0 alone leaves only the other lamp.
        EXPECT_EQ(ElementTexts().size(), test.propsLeft.empty() ? 1u : 2u);
    }
}

TEST_F(TaggingDialogsTest, ClearCategoryClearsEachElementOnceAndDeletesTheCategory)
{
    // The bar needs a window to live in, and this one is never shown.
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
    // Three entries are for lamp and one is for vase, so the same element comes up three times and
    // has to be cleared only once.
    ASSERT_EQ(entries.size(), 4u);
    Scenes().SetListIndex(0);
    Categories().SetListIndex(CategoryRow("Props"));
    ClickRow(ECG().ElementLB(), 0, 0);
    ASSERT_TRUE(ECG().ClearElementPB().Enabled());
    window->ClearCategory(props, entries, bar);
    EXPECT_FALSE(ECG().ClearElementPB().Enabled()) << "no element of the deleted category is left to delete";
    // The bar counts from zero, so four entries run from 0 to 3.
    EXPECT_EQ(bar.Maximum(), 3);
    EXPECT_EQ(bar.Value(), 3) << "the bar passes every entry";
    EXPECT_EQ(Links(), (std::vector<Link>{{"lamp", "Set Dressing", 0}}));
    EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(CategoryRow("Props"), -1);
    EXPECT_TRUE(document.FileDirty());

    document.SetDirty(false);
    const std::int32_t notes = CategoryID("Notes");
    Categories().SetListIndex(Categories().LastIndex());
    ASSERT_EQ(Categories().Cell(Categories().LastIndex(), StyledListBox::kNameColumn), "Notes");
    // A category without entries is still deleted and marks the document. Notes is the last row,
    // so the row number chosen before no longer exists and the choice falls back to the new last
    // row.
    window->ClearCategory(notes, {}, bar);
    EXPECT_EQ(CategoryRow("Notes"), -1);
    EXPECT_EQ(Categories().ListIndex(), Categories().LastIndex()) << "the last row deleted, the new last is chosen";
    EXPECT_TRUE(document.FileDirty());
}

TEST_F(TaggingDialogsTest, OnlyADragFromTheScriptTagsWhereItIsDropped)
{
    const auto drop = [&](Listbox& list, int row, QMimeData& data) {
        QWidget* viewport = list.View()->viewport();
        // A list with several columns is hit in column 1 and a single-column list in column 0, the
        // only one it has.
        const QPoint at = RowCentre(list, row, list.ColumnCount() > 1 ? 1 : 0);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
        RunLoop::Instance().RunUntilIdle();
    };
    const auto fromScript = [](QMimeData& data) {
        data.setText("lamp");
        // This type is what tells a drag from the script apart; the plain text beside it is the
        // same as in the foreign drag.
        data.setData(ScriptEditField::kDragType, "lamp");
    };
    QMimeData foreign;
    foreign.setText("lamp");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/lamp.obx")});
    // A category other than the one dropped on is chosen, so the first tag shows that the row
    // under the drop decides.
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
    // Six characters from position 1 are " lamp " with a space at each end. Trimmed, they start at
    // 2 with length 4, the same as when the word alone is selected.
    Field(1).SetSelLength(6);
    QMimeData again;
    fromScript(again);
    // The row gives the drop a place to land and names no real element; it is the chosen category
    // that decides the tag.
    ECG().ElementLB().AddARow("x", 0, 0);
    drop(ECG().ElementLB(), 0, again);
    EXPECT_EQ(Tags().back(), (Tag{"lamp", "Cast Members", 0, 1, 2, 4}));

    Field(1).SetSelStart(0);
    Field(1).SetSelLength(0);
    QMimeData empty;
    // The dragged data still says "lamp", so it is the field's own empty selection that stops the
    // tagging, not the text carried along.
    fromScript(empty);
    const std::size_t before = Links().size();
    drop(Categories(), CategoryRow("Props"), empty);
    EXPECT_EQ(Links().size(), before) << "an empty selection tags nothing";
}

} // namespace tagging_dialogs
