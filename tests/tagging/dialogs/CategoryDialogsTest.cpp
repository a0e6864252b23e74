// The category dialog (adding, editing, its swatch and style preview) and the category delete confirmation,
// opened from the main window's category pane.
#include "tests/tagging/dialogs/TaggingDialogsFixture.h"

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/CheckBox.h"
#include "tagging/dialogs/CategoryEditWindow.h"
#include "tagging/dialogs/ConfirmCategoryDeleteWindow.h"
#include "tagging/mainwindow/ParentElementListBox.h"
#include "tagging/mainwindow/SafeEditField.h"

#include <QTextBlock>

namespace category_dialogs {

using Kind = OBQuestion::Kind;

// Opens the add, edit and delete dialogs from the main window's category pane and compares what
// they show with what reaches the document's category list, its dirty flag and the pane's rows.
// Answers are queued before the click that raises a question: colours and alerts in user, whole
// dialogs as callbacks in answers. A dialog can still be read after its closing click, until
// Settle lets it end; the tests settle before they open the next one, so a reference from
// AddCategoryDialog or EditCategoryDialog must not be used past that point.
class CategoryDialogsTest : public tagging_dialogs::TaggingDialogsTest {
protected:
    CategoryEditWindow& AddCategoryDialog()
    {
        Click(Named<CategoryControlGroup>("CCG").AddCatPB());
        return Window::Instance<CategoryEditWindow>();
    }
    // The name must belong to a row of the pane, since CategoryRow gives -1 for one that is not
    // there. The single click selects the row before the double click opens it.
    CategoryEditWindow& EditCategoryDialog(const std::string& name)
    {
        ClickRow(Categories(), CategoryRow(name), StyledListBox::kNameColumn);
        QTest::mouseDClick(Categories().View()->viewport(), Qt::LeftButton, {},
                           RowCentre(Categories(), CategoryRow(name), StyledListBox::kNameColumn));
        // The double click is only sent to the viewport, so the loop runs until idle before the
        // dialog is fetched.
        RunLoop::Instance().RunUntilIdle();
        return Window::Instance<CategoryEditWindow>();
    }
    // Lets a closed dialog end, so that the next use makes a new one.
    static void Settle() { RunLoop::Instance().RunUntilIdle(); }
    // Asks by title, so that checking for a dialog does not itself make one, as Window::Instance
    // would.
    static bool Showing(const std::string& title) { return DialogAnswers::Showing(title) != nullptr; }
    // The answer has to be queued first, because the click on the swatch is what asks for the
    // colour.
    void PickColour(CategoryEditWindow& dialog, const Color& colour)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        // Widens each channel from 8 to 16 bits: 255 * 257 is 65535, the full range, and 200
        // becomes 51400.
        answer.mColor = OBColor(colour.Red() * 257U, colour.Green() * 257U, colour.Blue() * 257U);
        user.Then(Kind::ChooseColor, answer);
        QTest::mouseClick(dialog.TextColorCanvas().Widget(), Qt::LeftButton);
    }
    // Every character of the name, as the field shows it: colour, bold, italic, underline.
    static std::vector<std::tuple<QColor, bool, bool, bool>> NameStyles(CategoryEditWindow& dialog)
    {
        // The cast is unchecked, so this holds only while the title field is built on a QTextEdit.
        auto& edit = *static_cast<QTextEdit*>(dialog.TitleField().Widget());
        std::vector<std::tuple<QColor, bool, bool, bool>> styles;
        // The count includes the closing paragraph mark, which is left out: "Props" counts 6 and
        // gives positions 0 to 4.
        for (int position = 0; position < edit.document()->characterCount() - 1; ++position) {
            QTextCursor cursor(edit.document());
            cursor.setPosition(position);
            // The format read is that of the character before the cursor, so the cursor must stand
            // one past the character asked about.
            cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat format = cursor.charFormat();
            styles.emplace_back(format.foreground().color(), format.fontWeight() > QFont::Normal,
                                format.fontItalic(), format.fontUnderline());
        }
        return styles;
    }
    const ZAZCategoryListManager& CategoryList() const { return app.Doc().ZAZCategoryList; }
};

// The name is not trimmed: one space is refused but two are taken. A second "Props" is taken too,
// so names need not be unique. A refused name leaves the dialog open and the document unmarked,
// which is why those cases close it with Cancel.
TEST_F(CategoryDialogsTest, AddTakesAnyNameButNoneOrOneSpaceAndAppendsTheNextID)
{
    struct Case {
        const char* name;
        bool added;
    };
    const Case cases[] = {{"", false}, {" ", false}, {"  ", true}, {"Props", true}, {"Stunt Rigs", true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("\"") + test.name + "\"");
        // Cleared for each case, as a category added by the case before leaves the document
        // marked.
        app.Doc().SetDirty(false);
        const std::size_t before = CategoryList().List().size();
        // Read before the dialog adds anything; the new category must take this value plus one as
        // both its ID and its sort order.
        const std::int32_t highest = CategoryList().GetLastID();
        CategoryEditWindow& dialog = AddCategoryDialog();
        EXPECT_EQ(dialog.Title(), "Add Category");
        EXPECT_FALSE(dialog.UpdatePB().Visible());
        dialog.TitleField().SetText(test.name);
        Click(dialog.AddPB());
        EXPECT_EQ(dialog.IsClosed(), test.added);
        EXPECT_EQ(app.Doc().FileDirty(), test.added);
        if (!test.added) {
            EXPECT_EQ(CategoryList().List().size(), before);
            Click(dialog.CancelPB());
            Settle();
            continue;
        }
        Settle();
        ASSERT_EQ(CategoryList().List().size(), before + 1);
        const auto& added = *CategoryList().List().back();
        EXPECT_EQ(added.GetText(), test.name);
        EXPECT_EQ(added.ID(), highest + 1);
        EXPECT_EQ(added.SortOrder(), highest + 1);
        EXPECT_EQ(Categories().Cell(Categories().LastIndex(), StyledListBox::kNameColumn), test.name)
            << "the last row of the main window's list";
    }
}

TEST_F(CategoryDialogsTest, TheNewIDFollowsTheHighestWhateverTheCountAndAnEmptyListStartsAtZero)
{
    Document& document = app.Doc();
    // Two deletions lower the count but leave 20 as the highest ID, so an ID drawn from the count
    // could not come out as the 21 expected below.
    document.ZAZCategoryList.DeleteCategory(3);
    document.ZAZCategoryList.DeleteCategory(7);
    ASSERT_EQ(CategoryList().GetLastID(), 20);
    CategoryEditWindow& dialog = AddCategoryDialog();
    dialog.TitleField().SetText("Animals");
    Click(dialog.AddPB());
    Settle();
    EXPECT_EQ(CategoryList().List().back()->ID(), 21);
    EXPECT_EQ(CategoryList().List().back()->SortOrder(), 21);

    document.ZAZCategoryList.FreeList();
    // The list was emptied directly in the document, so the pane is redrawn here; the single row
    // expected at the end shows that no old rows stayed.
    window->DisplayCategories();
    CategoryEditWindow& first = AddCategoryDialog();
    first.TitleField().SetText("Animals");
    Click(first.AddPB());
    Settle();
    ASSERT_EQ(CategoryList().List().size(), 1u);
    EXPECT_EQ(CategoryList().List().front()->ID(), 0);
    EXPECT_EQ(Categories().ListCount(), 1);
}

TEST_F(CategoryDialogsTest, AddTakesTheColourPickedAndTheBoxesClickedAndCancelAddsNothing)
{
    CategoryEditWindow& dialog = AddCategoryDialog();
    EXPECT_EQ(dialog.SwatchColor(), Color(0, 0, 0));
    dialog.TitleField().SetText("Animals");
    PickColour(dialog, Color(200, 10, 30));
    EXPECT_EQ(user.LastAsked().mMessage, "Pick Text Color");
    EXPECT_EQ(dialog.SwatchColor(), Color(200, 10, 30));
    QTest::mouseClick(dialog.BoldCB().Widget(), Qt::LeftButton);
    QTest::mouseClick(dialog.ItalicCB().Widget(), Qt::LeftButton);
    Click(dialog.AddPB());
    Settle();
    const auto& added = *CategoryList().List().back();
    EXPECT_EQ(added.TextColor(), Color(200, 10, 30));
    EXPECT_EQ(std::make_tuple(added.TextBold(), added.TextItalic(), added.TextUnderline()),
              std::make_tuple(1, 1, 0));

    // The Add above marked the document, so the flag is cleared to show that Cancel leaves it
    // alone even with a name typed and a box ticked.
    app.Doc().SetDirty(false);
    const std::size_t before = CategoryList().List().size();
    CategoryEditWindow& cancelled = AddCategoryDialog();
    cancelled.TitleField().SetText("Vehicles");
    QTest::mouseClick(cancelled.UnderlineCB().Widget(), Qt::LeftButton);
    Click(cancelled.CancelPB());
    Settle();
    EXPECT_EQ(CategoryList().List().size(), before);
    EXPECT_FALSE(app.Doc().FileDirty());
}

TEST_F(CategoryDialogsTest, TheNameFieldTakesAtMost256Characters)
{
    CategoryEditWindow& dialog = AddCategoryDialog();
    dialog.TitleField().SetFocus();
    // Typed key by key, one more than the limit: the 257th character is dropped and the first 256
    // stay.
    QTest::keyClicks(dialog.TitleField().Widget(), QString(257, 'a'));
    EXPECT_EQ(dialog.TitleField().Text(), std::string(256, 'a'));
    QTest::keyClick(dialog.TitleField().Widget(), Qt::Key_Return);
    EXPECT_TRUE(dialog.IsClosed()) << "Return adds, and makes no second line";
    Settle();
    EXPECT_EQ(CategoryList().List().back()->GetText(), std::string(256, 'a'));
}

TEST_F(CategoryDialogsTest, EditShowsTheCategoryInItsStyleAndUpdateWritesItBack)
{
    CategoryEditWindow& dialog = EditCategoryDialog("Props");
    // Taken once and read again after Update, so the test also requires that Update changes this
    // same category in place.
    const auto props = CategoryList().GetCategoryByID(CategoryID("Props"));
    EXPECT_EQ(dialog.Title(), "Edit Category");
    EXPECT_TRUE(dialog.UpdatePB().Visible());
    EXPECT_EQ(std::make_pair(dialog.UpdatePB().Left(), dialog.UpdatePB().Top()), std::make_pair(231, 110));
    EXPECT_FALSE(dialog.AddPB().Visible());
    EXPECT_EQ(dialog.TitleField().Text(), "Props");
    EXPECT_EQ(dialog.SwatchColor(), props->TextColor());

    QTest::mouseClick(dialog.ItalicCB().Widget(), Qt::LeftButton);
    PickColour(dialog, Color(0, 120, 0));
    // Only italic and colour are changed in the dialog, so bold and underline are still expected
    // from the category itself.
    const auto styled = std::make_tuple(QColor(0, 120, 0), App::IntToBool(props->TextBold()), true,
                                        App::IntToBool(props->TextUnderline()));
    // Five equal entries, one for each letter of "Props".
    EXPECT_EQ(NameStyles(dialog), std::vector(5, styled)) << "the preview styles the whole name";

    user.Then(Kind::ChooseColor, OBAnswer::kCancel);
    QTest::mouseClick(dialog.TextColorCanvas().Widget(), Qt::LeftButton);
    EXPECT_EQ(dialog.SwatchColor(), Color(0, 120, 0)) << "a cancelled picker keeps the swatch";
    // Asked a second time to see which colour the picker starts from: the 120 of the swatch
    // reaches it as 120 * 257, or 30840.
    user.Then(Kind::ChooseColor, OBAnswer::kCancel);
    QTest::mouseClick(dialog.TextColorCanvas().Widget(), Qt::LeftButton);
    EXPECT_EQ(user.LastAsked().mColor, OBColor(0, 120 * 257U, 0)) << "and offers its colour again";
    EXPECT_EQ(props->TextItalic(), 0) << "nothing is written before Update";

    // Cleared here so that the refused empty name can be seen to leave the flag off before the
    // accepted Update sets it.
    app.Doc().SetDirty(false);
    dialog.TitleField().SetText("");
    Click(dialog.UpdatePB());
    EXPECT_FALSE(dialog.IsClosed());
    EXPECT_FALSE(app.Doc().FileDirty());
    dialog.TitleField().SetText("Props\x01");
    Click(dialog.UpdatePB());
    EXPECT_TRUE(dialog.IsClosed());
    Settle();
    EXPECT_TRUE(app.Doc().FileDirty());
    EXPECT_EQ(props->GetText(), "Props") << "a character XML forbids is filtered as on Add";
    EXPECT_EQ(props->TextColor(), Color(0, 120, 0));
    EXPECT_EQ(props->TextItalic(), 1);
}

// Update takes the single space that Add refuses. The first pass renames the category at sort
// order 0 to "Props", a name another category already has, so the second pass relies on
// CategoryRow finding the row at sort order 0 first.
TEST_F(CategoryDialogsTest, EveryUpdateMarksTheDocumentAndOneSpaceIsAName)
{
    for (const char* name : {"Props", " "}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        app.Doc().SetDirty(false);
        CategoryEditWindow& dialog = EditCategoryDialog(CategoryList().GetCategoryBySortorder(0)->GetText());
        dialog.TitleField().SetText(name);
        Click(dialog.UpdatePB());
        Settle();
        EXPECT_TRUE(app.Doc().FileDirty());
        EXPECT_EQ(CategoryList().GetCategoryBySortorder(0)->GetText(), name);
    }
}

TEST_F(CategoryDialogsTest, TheScriptShowsATagInTheCategorysNewStyle)
{
    // The tag is made before the colour changes, so the new colour must reach a tag already in the
    // script. The offset of "lamp" stays good because only the style changes, not the text.
    TagLampAs("Props");
    const int lamp = static_cast<int>(Field(1).Text().find("lamp"));
    CategoryEditWindow& dialog = EditCategoryDialog("Props");
    PickColour(dialog, Color(250, 0, 250));
    Click(dialog.UpdatePB());
    Settle();
    EXPECT_EQ(ColourAt(Field(1), lamp), QColor(250, 0, 250));
}

TEST_F(CategoryDialogsTest, ADoubleClickWithNoCategoryRowOpensNothing)
{
    Categories().SetListIndex(-1);
    // The handler is called directly, because a real double click on a row would first select it.
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB_DoubleClick();
    EXPECT_FALSE(Showing("Edit Category"));
    EXPECT_FALSE(Showing("Add Category"));
}

TEST_F(CategoryDialogsTest, DeletingACategoryWithoutTagsAsksInTheShortForm)
{
    const auto notes = CategoryList().GetCategoryByID(CategoryID("Notes"));
    Categories().SetListIndex(CategoryRow("Notes"));
    // The callback runs while the confirmation is up, so it must be queued before the Clear button
    // is clicked.
    answers.Then("Confirm Delete", [&] {
        auto& dialog = Window::Instance<ConfirmCategoryDeleteWindow>();
        EXPECT_EQ(dialog.Height(), ConfirmCategoryDeleteWindow::kShortHeight);
        EXPECT_FALSE(dialog.StaticText1().Visible());
        EXPECT_EQ(dialog.StaticText3().Text(), "Notes");
        EXPECT_EQ(dialog.StaticText3().TextColor(), notes->TextColor());
        EXPECT_EQ(dialog.StaticText3().Bold(), App::IntToBool(notes->TextBold()));
        EXPECT_LT(dialog.DeletePB().Top() + dialog.DeletePB().Height(), dialog.Height())
            << "the buttons keep to the bottom";
        Click(dialog.DeletePB());
    });
    Click(Named<CategoryControlGroup>("CCG").CatClearPB());
    Settle();
    // Shows that the callback ran; without this, a confirmation that never opened would skip the
    // checks inside it unnoticed.
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_EQ(CategoryRow("Notes"), -1);
    EXPECT_TRUE(app.Doc().FileDirty());
    // Whether a row is still selected after the deletion is left open; the button only has to
    // agree with the selection.
    EXPECT_EQ(Named<CategoryControlGroup>("CCG").CatClearPB().Enabled(), Categories().ListIndex() >= 0);
}

TEST_F(CategoryDialogsTest, DeletingACategoryWithTagsWarnsListsItsElementsAndTakesThemAll)
{
    Document& document = app.Doc();
    // A "lamp" of another category, filed first, which a search by text would show in Props' place.
    document.AddElementToElementList(0, "Set Dressing", "lamp");
    // Three scenes share one element, so the dialog below holds 3 entries in ES but lists a single
    // "lamp" row.
    for (int scene : {0, 3, 6})
        document.AddElementToElementList(scene, "Props", "lamp");
    // Both lamps have the same text, so only the ID can tell which one the dialog lists.
    const std::int32_t propsLamp = document.ZAZElementList.ExistsElement(CategoryID("Props"), "lamp");
    document.SetDirty(false);
    const std::vector<tagging_dialogs::Link> before = Links();
    const int propsRow = CategoryRow("Props");

    // Cancel goes first: the second round finds the same row and the same three entries only if
    // the first removed nothing.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Delete Category" : "Cancel");
        Categories().SetListIndex(propsRow);
        answers.Then("Confirm Delete", [&] {
            auto& dialog = Window::Instance<ConfirmCategoryDeleteWindow>();
            EXPECT_EQ(dialog.Height(), ConfirmCategoryDeleteWindow::kLongHeight);
            EXPECT_TRUE(dialog.StaticText1().Visible());
            EXPECT_EQ(dialog.ES.size(), 3u);
            ASSERT_EQ(dialog.CategoryLB().ListCount(), 1);
            EXPECT_EQ(dialog.CategoryLB().Cell(0, 0), "lamp");
            EXPECT_EQ(dialog.CategoryLB().Cell(0, 1), std::to_string(propsLamp)) << "Props' own lamp";
            Click(confirm ? dialog.DeletePB() : dialog.CancelPB());
            if (confirm) {
                // The maximum is one less than the number of entries in ES: 3 entries give 2.
                EXPECT_EQ(dialog.ProgressBar1().Maximum(), 2);
            }
        });
        Click(Named<CategoryControlGroup>("CCG").CatClearPB());
        Settle();
        EXPECT_EQ(answers.Pending(), 0u);
        EXPECT_EQ(document.FileDirty(), confirm);
        EXPECT_EQ(CategoryRow("Props") == -1, confirm);
    }
    // Of the four links made above, the three under Props are gone and the lamp of Set Dressing
    // keeps its own.
    EXPECT_EQ(Links(), (std::vector<tagging_dialogs::Link>{{"lamp", "Set Dressing", 0}}));
    EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"lamp"}));
    EXPECT_TRUE(app.Doc().ElementInstanceList.List().empty());
    EXPECT_EQ(before.size(), 4u);
}

TEST_F(CategoryDialogsTest, DeleteDeletesOnlyTheCategoryItShows)
{
    const std::size_t before = CategoryList().List().size();
    Categories().SetListIndex(-1);
    Named<CategoryControlGroup>("CCG").CatClearPB_Action();
    EXPECT_FALSE(Showing("Confirm Delete")) << "no row chosen, nothing asked";

    // A category gone meanwhile: its lookup would fall back on the first, "Cast Members".
    ConfirmCategoryDeleteWindow::Ask(*window, 999);
    EXPECT_FALSE(Showing("Confirm Delete"));
    auto& dialog = Window::Instance<ConfirmCategoryDeleteWindow>();
    // Queued ahead of ShowMe, which raises an alert when given an ID the list does not have.
    user.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    dialog.ShowMe(999);
    EXPECT_EQ(user.LastAsked().mMessage, "Unhandled exception in ConfirmCategoryDeleteWindow.ShowMe");
    // Called after ShowMe has failed, when the dialog shows no category: the count and the first
    // name checked below prove that nothing was deleted in its place.
    dialog.DoDelete();
    Settle();
    EXPECT_EQ(CategoryList().List().size(), before);
    EXPECT_EQ(CategoryList().GetCategoryBySortorder(0)->GetText(), "Cast Members");
}

} // namespace category_dialogs
