// The element links window and the edit element dialog, opened from the main window's element lists.
#include "tests/tagging/dialogs/TaggingDialogsFixture.h"

#include "platform/rbframework/BevelButton.h"
#include "platform/rbframework/PopupMenu.h"
#include "platform/rbframework/TabPanel.h"
#include "tagging/dialogs/EditElementWindow.h"
#include "tagging/dialogs/ElementLinksWindow.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CatPopup.h"
#include "tagging/mainwindow/SafeEditField.h"

#include <algorithm>

namespace element_dialogs {

using Kind = OBQuestion::Kind;

// Drives the links window and the edit dialog directly, by reference, because opening either
// returns while the window still shows. A test files elements, opens a window, presses its buttons
// and then compares the document's lists. Alerts are answered through user, and the add-element
// dialog, which holds up the click that opens it, through answers; both must be queued before the
// action that raises them. Most tests clear the dirty flag after filing, so that a later check on
// it speaks of the dialog alone.
class ElementDialogsTest : public tagging_dialogs::TaggingDialogsTest {
protected:
    // A and B of Props, tagged in scenes 0 and 3, and 6; C of Costumes in 9; A links to B, B to C.
    void FileChain()
    {
        Document& document = app.Doc();
        document.AddElementToElementList(0, "Props", "A");
        document.AddElementToElementList(3, "Props", "A");
        document.AddElementToElementList(6, "Props", "B");
        document.AddElementToElementList(9, "Costumes", "C");
        a = ID("A");
        b = ID("B");
        c = ID("C");
        Link(a, b);
        Link(b, c);
        // Cleared last, after the elements and links are in place, so a test that finds the
        // document dirty knows its own action did it.
        document.SetDirty(false);
    }
    // The search goes by text alone, so tests use it for texts that one element bears. Where two
    // categories share a text, they keep the ID that AddElement returns instead.
    std::int32_t ID(const std::string& text) const { return app.Doc().ZAZElementList.GetElementIDByText(text); }
    std::shared_ptr<ZAZElement> Element(std::int32_t id) const
    {
        return app.Doc().ZAZElementList.GetItemByElementID(id);
    }
    void Link(std::int32_t from, std::int32_t to)
    {
        // A link is held at both ends, as an outgoing ID on one element and an incoming ID on the
        // other. Both must exist, since each is dereferenced.
        Element(from)->AddLink(to);
        Element(to)->AddLinkFrom(from);
    }
    ElementLinksWindow& LinksFor(std::int32_t id)
    {
        ElementLinksWindow::ShowWindow(*window, id);
        return Window::Instance<ElementLinksWindow>();
    }
    static std::vector<std::string> Texts(const Listbox& list)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.ListCount(); ++row)
            texts.push_back(list.Cell(row, 0));
        return texts;
    }
    static bool Lists(const Listbox& list, const std::string& text)
    {
        const std::vector<std::string> texts = Texts(list);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int RowOf(const Listbox& list, const std::string& text)
    {
        // A text that is not listed gives -1, the same value that stands for no chosen row in
        // SetListIndex.
        const std::vector<std::string> texts = Texts(list);
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }
    static void Close(Window& dialog)
    {
        dialog.Close();
        // The loop is run after the close so that work the close has queued is done before the
        // test goes on or ends.
        RunLoop::Instance().RunUntilIdle();
    }
    std::vector<std::int32_t> ScenesOf(std::int32_t id) const
    {
        // Scenes come in the order the entries were filed, not sorted. B, filed in 6 and later in
        // 0 and 3, gives 6, 0, 3, so the expected lists below also show that new entries go to the
        // end.
        std::vector<std::int32_t> scenes;
        for (const auto& entry : app.Doc().ElementSceneList.List())
            if (entry->GetElementID() == id)
                scenes.push_back(entry->GetSceneID());
        return scenes;
    }

    // These stay -1 until FileChain runs; a test that files its own elements must set the ones it
    // uses.
    std::int32_t a = -1;
    std::int32_t b = -1;
    std::int32_t c = -1;
};

// An element is offered only if linking to it leaves the links without a loop. With A to B to C,
// linking C to A or to B would close one, so C is offered neither. A may still take C, because C
// leads nowhere; that A already reaches it through B does not matter.
TEST_F(ElementDialogsTest, OnlyElementsThatCannotCloseACycleAreOffered)
{
    FileChain();
    ElementLinksWindow& forC = LinksFor(c);
    EXPECT_EQ(forC.Title(), "Element Info/Links");
    EXPECT_EQ(forC.ElementName(0).Text(), "C");
    EXPECT_EQ(forC.CategoryName().Text(), "Costumes");
    EXPECT_FALSE(Lists(forC.ElementLB(), "A")) << "A leads to C through B";
    EXPECT_FALSE(Lists(forC.ElementLB(), "B"));
    EXPECT_FALSE(Lists(forC.ElementLB(), "C")) << "no link to itself";
    EXPECT_TRUE(forC.LinkLB().ListCount() == 0);

    ElementLinksWindow& forA = LinksFor(a);
    EXPECT_EQ(Texts(forA.LinkLB()), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(Lists(forA.ElementLB(), "B")) << "already linked";
    EXPECT_TRUE(Lists(forA.ElementLB(), "C")) << "reached only through B";
    EXPECT_EQ(forA.SceneHeadingLB().ListCount(), 2);
    // Row 1 is the second of A's two scenes, and its key 3 is shown padded to eight digits.
    EXPECT_EQ(forA.SceneHeadingLB().Cell(1, 0), "00000003");
    Close(forA);
}

TEST_F(ElementDialogsTest, AddingAndRemovingALinkChangesBothElementsAndMarksTheDocument)
{
    FileChain();
    app.Doc().AddElementToElementList(12, "Props", "D");
    const std::int32_t d = ID("D");
    app.Doc().SetDirty(false);
    ElementLinksWindow& links = LinksFor(a);
    // The rows are clicked with real mouse events at positions taken from the list's layout, so
    // the panel is switched and the loop run before the first click.
    links.TabPanel1().SetValue(1);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_FALSE(links.AddPB().Enabled());
    // The row is noted before the click on Add, because D then leaves this list and could no
    // longer be looked up. If D stood at row 1 of two, the one row left has index 0 and min(1, 0)
    // gives 0.
    const int dRow = RowOf(links.ElementLB(), "D");
    ClickRow(links.ElementLB(), dRow, 0);
    ASSERT_TRUE(links.AddPB().Enabled());
    Click(links.AddPB());
    EXPECT_EQ(links.ElementLB().ListIndex(), std::min(dRow, links.ElementLB().LastIndex()))
        << "the same row number, or the new last row";
    EXPECT_EQ(Element(a)->Links(), (std::vector<std::int32_t>{b, d}));
    EXPECT_EQ(Element(d)->LinkedFrom(), (std::vector<std::int32_t>{a}));
    EXPECT_TRUE(Lists(links.LinkLB(), "D"));
    EXPECT_FALSE(Lists(links.ElementLB(), "D"));
    EXPECT_TRUE(app.Doc().FileDirty());

    app.Doc().SetDirty(false);
    // The linked rows are now B and D. Removing D at row 1 leaves only row 0, which is the row
    // expected to be chosen next.
    ClickRow(links.LinkLB(), RowOf(links.LinkLB(), "D"), 0);
    Click(links.RemovePB());
    EXPECT_EQ(links.LinkLB().ListIndex(), 0) << "D was the last row: the new last row is chosen";
    EXPECT_EQ(Element(a)->Links(), (std::vector<std::int32_t>{b}));
    EXPECT_TRUE(Element(d)->LinkedFrom().empty());
    EXPECT_TRUE(Lists(links.ElementLB(), "D"));
    EXPECT_TRUE(app.Doc().FileDirty());

    app.Doc().SetDirty(false);
    links.ElementLB().SetListIndex(-1);
    // The method is called directly, since the button started out disabled and a click on it would
    // not show that AddLink itself checks for a row.
    links.AddLink();
    EXPECT_FALSE(app.Doc().FileDirty()) << "no row, nothing added";
    Close(links);
    // D keeps only the scene it was filed in. Had the close filed A's links as Done does, scenes 0
    // and 3 could have followed 12.
    EXPECT_EQ(ScenesOf(d), (std::vector<std::int32_t>{12})) << "the close box files nothing";
}

TEST_F(ElementDialogsTest, LinkedElementsStandByCategoryIDAsText)
{
    Document& document = app.Doc();
    document.AddElementToElementList(0, "Props", "A");
    a = ID("A");
    // The three categories tell text order from number order: as text "10" comes before "2" and
    // "2" before "9", giving ten, two, nine, where numbers would give two, nine, ten.
    for (const auto& [category, text] : {std::pair{2, "two"}, std::pair{9, "nine"}, std::pair{10, "ten"}})
        Link(a, document.ZAZElementList.AddElement(category, text));
    ElementLinksWindow& links = LinksFor(a);
    EXPECT_EQ(Texts(links.LinkLB()), (std::vector<std::string>{"ten", "two", "nine"}));
    Close(links);
}

TEST_F(ElementDialogsTest, TheFilterChoosesByCategoryNotByName)
{
    FileChain();
    Document& document = app.Doc();
    document.ZAZCategoryList.AddCategory("Props", Color(0, 0, 0), 0, 0, 0);
    // The new category has the same name as an existing one, so its ID has to be taken from the
    // list's last ID rather than looked up by name.
    const std::int32_t secondProps = document.ZAZCategoryList.GetLastID();
    document.ZAZElementList.AddElement(secondProps, "E");
    // C is opened because A and B both lead to it and are therefore barred. That leaves E as the
    // one element the second Props can show and none for the first.
    ElementLinksWindow& links = LinksFor(c);
    CatPopup& popup = links.CategoryPopup();
    ASSERT_EQ(popup.List(0), "All Categories");
    EXPECT_TRUE(Lists(links.ElementLB(), "E"));
    popup.SetListIndex(popup.ListCount() - 1);
    EXPECT_EQ(Texts(links.ElementLB()), (std::vector<std::string>{"E"}));
    // Row 0 of this popup is "All Categories", so a category at row n of the main list stands at n
    // + 1 here. CategoryRow gives the first Props, while the one just added is the popup's last
    // row.
    popup.SetListIndex(1 + CategoryRow("Props"));
    EXPECT_FALSE(Lists(links.ElementLB(), "E")) << "the first Props is another category";
    Close(links);
}

TEST_F(ElementDialogsTest, DoneFilesTheWholeChainInEveryOfTheElementsScenes)
{
    FileChain();
    ElementLinksWindow& links = LinksFor(a);
    Click(links.DonePB());
    RunLoop::Instance().RunUntilIdle();
    // A is in scenes 0 and 3, and Done files B there after its own scene 6. C gets the same two
    // scenes although A links to it only through B, so the whole chain is followed and not just
    // the first step.
    EXPECT_EQ(ScenesOf(b), (std::vector<std::int32_t>{6, 0, 3}));
    EXPECT_EQ(ScenesOf(c), (std::vector<std::int32_t>{9, 0, 3}));
    EXPECT_TRUE(app.Doc().FileDirty());
    EXPECT_FALSE(DialogAnswers::Showing("Element Info/Links"));
}

TEST_F(ElementDialogsTest, TheDialogsShowHeadingsAsTheScriptPrintsThemAndUnnumberedScenesByTheirPlace)
{
    Document& document = app.Doc();
    document.ScriptElementList.SetLetterCase(tagging_dialogs::kHeadingCode, ScriptElement::LetterCase::Capitals);
    // Filled in, the number of key 42 would be "43", the key plus one. Blank, the heading's place
    // is shown instead: six lamp scenes come before it, so it is "7".
    for (const auto& paragraph : document.ParagraphList.List())
        paragraph->SetElementNumber("");
    // The text is stored in small letters and expected back in capitals, which shows that the
    // letter case set for headings is applied when the dialogs display it.
    document.ParagraphList.GetParagraphByID(tagging_dialogs::kLastScene)->SetText("ext. garden - night");
    document.AddElementToElementList(tagging_dialogs::kLastScene, "Props", "bell");
    const auto row = [](const Listbox& list, int at, int columns) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column)
            cells.push_back(list.Cell(at, column));
        return cells;
    };

    Scenes().SetListIndex(Scenes().ListCount() - 1);
    Categories().SetListIndex(CategoryRow("Props"));
    answers.Then("Add an Element to this Scene", [&] {
        EXPECT_EQ(row(Window::Instance<ConMenuWindow>().SceneHeadingLB(), 0, 7),
                  (std::vector<std::string>{"00000042", "7", "EXT. ", "GARDEN ", "NIGHT", "1", "1/8"}));
        // The click below does not return until this dialog closes, so the step must end by
        // closing it. Escape does so without adding anything.
        QTest::keyClick(DialogAnswers::Showing("Add an Element to this Scene"), Qt::Key_Escape);
    });
    Click(ECG().AddElementPB());
    EXPECT_EQ(answers.Pending(), 0u);

    ElementLinksWindow& links = LinksFor(ID("bell"));
    ASSERT_EQ(links.SceneHeadingLB().ListCount(), 1);
    EXPECT_EQ(row(links.SceneHeadingLB(), 0, 5),
              (std::vector<std::string>{"00000042", "7", "EXT. ", "GARDEN ", "NIGHT"}));
    Close(links);
}

TEST_F(ElementDialogsTest, TheLinksWindowIsModalAndActsOnNoOtherScript)
{
    FileChain();
    app.Doc().AddElementToElementList(12, "Props", "D");
    ElementLinksWindow& links = LinksFor(a);
    EXPECT_EQ(DialogAnswers::Showing("Element Info/Links")->windowModality(), Qt::ApplicationModal);
    // A row is chosen before the script is exchanged. Without one AddLink would do nothing anyway,
    // and the test would pass without touching the case it is about.
    links.ElementLB().SetListIndex(RowOf(links.ElementLB(), "D"));

    // Another script whose elements bear the same IDs.
    auto other = std::make_unique<Document>();
    other->AddElementToElementList(0, "Props", "A");
    other->AddElementToElementList(1, "Props", "B");
    other->AddElementToElementList(2, "Props", "C");
    other->AddElementToElementList(3, "Props", "D");
    other->SetDirty(false);
    app.SetDoc(std::move(other));
    links.AddLink();
    // Asked before the loop runs again, so the window is shown to close within AddLink itself.
    EXPECT_TRUE(links.IsClosed());
    RunLoop::Instance().RunUntilIdle();
    // The IDs a and d would find elements in the new script too, so a link made by ID alone would
    // show up here.
    for (const auto& element : app.Doc().ZAZElementList.List())
        EXPECT_TRUE(element->Links().empty()) << element->Text();
    EXPECT_FALSE(app.Doc().FileDirty());
}

TEST_F(ElementDialogsTest, LinksReadFromAFileThatCycleOrNameNoElementOpenWithoutFault)
{
    FileChain();
    // With A to B already there, this makes a loop of two, and anything that follows the links has
    // to stop at an element it has already met.
    Link(b, a);
    // Only the outgoing half is written, because 999 names no element and Link would need one to
    // hold the incoming half.
    Element(a)->AddLink(999);
    ElementLinksWindow& forA = LinksFor(a);
    EXPECT_EQ(Texts(forA.LinkLB()), (std::vector<std::string>{"B"})) << "the missing element is passed over";
    EXPECT_FALSE(Lists(forA.ElementLB(), "B"));
    Click(forA.DonePB());
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(ScenesOf(b), (std::vector<std::int32_t>{6, 0, 3}));
    ElementLinksWindow& forB = LinksFor(b);
    // B's links were added as C, then A, but the list stands by category ID.
    EXPECT_EQ(Texts(forB.LinkLB()), (std::vector<std::string>{"A", "C"})) << "Props (4) before Costumes (6)";
    Close(forB);
}

TEST_F(ElementDialogsTest, ADoubleClickOnAnElementRowOpensItsLinksAndWithoutARowNothing)
{
    FileChain();
    Scenes().SetListIndex(0);
    Categories().SetListIndex(CategoryRow("Props"));
    ElementListBox& elements = ECG().ElementLB();
    ASSERT_EQ(elements.ListCount(), 1);
    elements.SetListIndex(-1);
    // Called without a chosen row, the way an empty choice would reach it, and must open no
    // window. The click further down then chooses the row that the double click acts on.
    elements.ShowElementInfo();
    EXPECT_FALSE(DialogAnswers::Showing("Element Info/Links"));
    ClickRow(elements, 0, 0);
    QTest::mouseDClick(elements.View()->viewport(), Qt::LeftButton, {}, RowCentre(elements, 0, 0));
    RunLoop::Instance().RunUntilIdle();
    // An ASSERT, because the next line asks for the window's instance and has no use going on
    // without one.
    ASSERT_TRUE(DialogAnswers::Showing("Element Info/Links"));
    EXPECT_EQ(Window::Instance<ElementLinksWindow>().TheElementID, a);
    Close(Window::Instance<ElementLinksWindow>());
}

TEST_F(ElementDialogsTest, EditElementRefusesAnUnknownElementAndABlankName)
{
    FileChain();
    user.Then(Kind::Alert, OBAnswer::kOK);
    EditElementWindow::OpenFor(*window, 999);
    EXPECT_EQ(user.LastAsked().mMessage, "Unable to find element999");
    EXPECT_FALSE(DialogAnswers::Showing("Edit Element"));

    EditElementWindow::OpenFor(*window, a);
    auto& dialog = Window::Instance<EditElementWindow>();
    EXPECT_EQ(dialog.ElementField().Text(), "A");
    EXPECT_EQ(dialog.CategoryPopup().Text(), "Props");
    // A blank name is refused with the dialog left open, so the user can correct it. The element
    // and the dirty flag are checked as well, since nothing may be written before the name is
    // accepted.
    dialog.ElementField().SetText("");
    user.Then(Kind::Alert, OBAnswer::kOK);
    Click(dialog.UpdatePB());
    EXPECT_EQ(user.LastAsked().mMessage,
              "Element name cannot be blank. To delete an element press 'Clear Element'");
    EXPECT_FALSE(dialog.IsClosed());
    EXPECT_FALSE(app.Doc().FileDirty());
    EXPECT_EQ(Element(a)->Text(), "A");
    Close(dialog);
}

TEST_F(ElementDialogsTest, AMoveCarriesTheElementItsTagsAndItsScenesToTheNewCategory)
{
    TagLampAs("Props");
    // Same category and text as the tag just made, so this adds scene 3 to the one lamp element
    // and makes no second element.
    app.Doc().AddElementToElementList(3, "Props", "lamp");
    const std::int32_t lamp = ID("lamp");
    app.Doc().SetDirty(false);
    EditElementWindow::OpenFor(*window, lamp);
    auto& dialog = Window::Instance<EditElementWindow>();
    // This popup has no row for all categories, so the main list's row number is used as it is,
    // unlike in the links window's filter.
    dialog.CategoryPopup().SetListIndex(CategoryRow("Costumes"));
    dialog.ElementField().SetText("lamps");
    Click(dialog.UpdatePB());
    EXPECT_TRUE(dialog.IsClosed());
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Element(lamp)->Category(), CategoryID("Costumes"));
    EXPECT_EQ(Element(lamp)->Text(), "lamps");
    // The category is held in three places: on the element, on each tagged instance and on each
    // scene entry. A move has to change them all, and the element keeps its ID, by which it is
    // found above.
    EXPECT_EQ(Tags().at(0).category, "Costumes");
    EXPECT_EQ(Links(), (std::vector<tagging_dialogs::Link>{{"lamps", "Costumes", 0}, {"lamps", "Costumes", 3}}));
    EXPECT_TRUE(app.Doc().FileDirty());
    ASSERT_TRUE(DialogAnswers::Showing("Element Info/Links")) << "the links window shows it again";
    EXPECT_EQ(Window::Instance<ElementLinksWindow>().ElementName(1).Text(), "lamps");
    Close(Window::Instance<ElementLinksWindow>());
}

TEST_F(ElementDialogsTest, AnEditThatWouldMakeASecondElementOfOneCategoryAndTextIsRefused)
{
    Document& document = app.Doc();
    document.AddElementToElementList(0, "Props", "lamp");
    document.AddElementToElementList(3, "Set Dressing", "lamp");
    document.AddElementToElementList(6, "Props", "vase");
    const std::int32_t vase = ID("vase");
    document.SetDirty(false);
    struct Case {
        const char* category;
        const char* text;
    };
    // The first case changes only the text, and "Lamp" counts as the same as "lamp". The second
    // also changes the category, so the clash is looked for in the category chosen, not in the
    // vase's own. In both, the alert quotes the text as typed.
    for (const Case& test : {Case{"Props", "Lamp"}, Case{"Set Dressing", "lamp"}}) {
        SCOPED_TRACE(std::string(test.category) + "/" + test.text);
        EditElementWindow::OpenFor(*window, vase);
        auto& dialog = Window::Instance<EditElementWindow>();
        dialog.CategoryPopup().SetListIndex(CategoryRow(test.category));
        dialog.ElementField().SetText(test.text);
        user.Then(Kind::Alert, OBAnswer::kOK);
        Click(dialog.UpdatePB());
        EXPECT_EQ(user.LastAsked().mMessage, std::string("The category \"") + test.category
                                                 + "\" already has an element \"" + test.text + "\".");
        EXPECT_FALSE(dialog.IsClosed());
        EXPECT_FALSE(document.FileDirty());
        EXPECT_EQ(Element(vase)->Text(), "vase");
        EXPECT_EQ(Element(vase)->Category(), CategoryID("Props"));
        Close(dialog);
    }
}

TEST_F(ElementDialogsTest, ThePopupChoosesByCategoryNotByName)
{
    Document& document = app.Doc();
    document.ZAZCategoryList.AddCategory("Props", Color(0, 0, 0), 0, 0, 0);
    const std::int32_t secondProps = document.ZAZCategoryList.GetLastID();
    const std::int32_t e = document.ZAZElementList.AddElement(secondProps, "E");
    EditElementWindow::OpenFor(*window, e);
    auto& dialog = Window::Instance<EditElementWindow>();
    EXPECT_EQ(dialog.CategoryPopup().ListIndex(), dialog.CategoryPopup().ListCount() - 1);
    // Update is pressed with nothing changed. Were the category found again by name, E would move
    // to the first Props; and E must not be refused as a duplicate of itself.
    Click(dialog.UpdatePB());
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Element(e)->Category(), secondProps);
    Close(Window::Instance<ElementLinksWindow>());
}

} // namespace element_dialogs
