// The script view and the scene list: which paragraphs a scene shows, where their fields lie, how tags are
// styled, how the user's selection reaches the application, and how the scene list sorts.
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/toolbox/RunLoop.h"
#include "tagging/mainwindow/CanvasScroller.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvas.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/mainwindow/ScriptEditField.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Loads a small screenplay into the application's document, chooses scenes in the list by row, and
// checks what the canvas fields then show. The fixture gives each heading paragraph a list row
// whose first cell is the paragraph's zero-padded id, and that key ties list, document and canvas
// together. Mouse and key events go to the real Qt widgets behind the fields, and results are read
// back from the fields or from the application's current selection. A scene has to be chosen
// before its fields can be examined, since choosing the row is what fills them.
enum Code { kGeneral = 1, kHeading = 2, kAction = 3, kCharacter = 4, kDialogue = 5 };

// Here `code` is one of the Code kinds above, not the document's own element code; LoadScript
// translates between the two, so one script can be loaded under differently ordered definitions.
struct Line {
    int code;
    std::string text;
};

// Scene 0 runs from paragraph 0 to 8; the heading at 9 is followed by another at 10, whose scene runs to the end.
const std::vector<Line> kScript = {
    {kHeading, "INT. KITCHEN - DAY"},
    {kAction, "Bob pours coffee. Alice reads the paper by the window, turning the pages slowly while the kettle "
              "boils and the radio murmurs about the weather on the coast."},
    {kCharacter, "BOB"},
    {kDialogue, "Morning, Alice."},
    {kCharacter, "ALICE"},
    {kDialogue, "Morning, Bob, you're late."},
    {kAction, "He shrugs."},
    {kDialogue, "The bus again."},
    {kAction, ""},
    {kHeading, "EXT. GARDEN - NIGHT"},
    {kHeading, "INT. HALL - NIGHT"},
    {kAction, "Alice waits."},
    {kAction, "THE END"},
};

using Ids = std::vector<std::int32_t>;

// Every test starts with kScript loaded and three scene rows, for paragraphs 0, 9 and 10. A test
// that needs another script calls LoadScript again, which replaces everything loaded before.
class ScriptViewTest : public MainWindowTest {
protected:
    ScriptViewTest()
    {
        // Start has to come before LoadScript, which works through the application's document and
        // the window's scene list.
        Start();
        LoadScript(kScript, {{"General", kGeneral}, {"Scene Heading", kHeading}, {"Action", kAction},
                             {"Character", kCharacter}, {"Dialogue", kDialogue}});
    }

    // The definitions in this order take the codes 1, 2, …; a line's code names the definition it uses.
    void LoadScript(const std::vector<Line>& lines, const std::vector<std::pair<std::string, int>>& definitions)
    {
        // Emptying the definitions, the paragraphs and the rows together lets a test load a second
        // time; rows left over would carry keys of the previous script.
        Document& document = app.Doc();
        document.ScriptElementList.FreeList();
        document.ParagraphList.FreeList();
        Scenes().DeleteAllRows();
        struct Layout {
            int left, right, extra;
        };
        // Indexed by kind, not by the code a definition receives. Kinds begin at 1, so entry 0 is
        // only a filler. An action, kind 3, gets left 108, right 72 and 24 less 12, that is 12, of
        // extra space above it.
        const Layout layouts[] = {{0, 0, 0}, {108, 72, 0}, {108, 72, 24}, {108, 72, 12}, {252, 144, 12}, {180, 144, 0}};
        for (std::size_t position = 0; position < definitions.size(); ++position) {
            const auto& [name, kind] = definitions[position];
            // Position 0 takes code 1. With Action listed second and Scene Heading third, as one
            // test does, Action becomes code 2 and Scene Heading code 3, while layouts[kind] still
            // gives each its own margins.
            const int code = static_cast<int>(position) + 1;
            const Layout& layout = layouts[kind];
            document.ScriptElementList.AddElement(name, code, layout.left, layout.right);
            document.ScriptElementList.SetElementParams(code, 0, layout.left, layout.right, layout.extra);
        }
        // Asked for by name, because the heading's code depends on the order of the definitions.
        // The result decides below which paragraphs get a scene row.
        const std::int32_t heading = document.ScriptElementList.GetElementType("Scene Heading");
        for (std::size_t id = 0; id < lines.size(); ++id) {
            const int code = CodeOf(definitions, lines[id].code);
            document.ParagraphList.AddParagraph("", "", "", static_cast<std::int32_t>(id), code, lines[id].text);
            if (code == heading)
                Scenes().AddRow(Key(static_cast<int>(id)));
        }
        // Done last, when all definitions and paragraphs are in place.
        document.ParagraphList.SetElementTypes();
    }

    // Turns a kind into the code its definition received, which is its position plus one. A kind
    // without a definition gives 0, a code no definition has, so a script should use only kinds it
    // also defines.
    static int CodeOf(const std::vector<std::pair<std::string, int>>& definitions, int kind)
    {
        for (std::size_t position = 0; position < definitions.size(); ++position)
            if (definitions[position].second == kind)
                return static_cast<int>(position) + 1;
        return 0;
    }
    // Eight digits with leading zeros, so that the order of the keys as text is also the order of
    // the paragraphs: 9 gives "00000009", which sorts before "00000010".
    static std::string Key(int id)
    {
        char key[16];
        std::snprintf(key, sizeof key, "%08d", id);
        return key;
    }

    SceneListBox& Scenes() const { return Named<SceneListBox>("SceneHeadingLB"); }
    ScriptCanvasControlGroup& Pane() const { return Named<ScriptCanvasControlGroup>("SCCG"); }
    ScriptCanvas& Canvas() const { return Pane().MyScriptCanvas(); }
    ScriptEditField& Field(std::size_t index) const { return Canvas().Field(index); }
    // The cast is unchecked and relies on a script field's widget being a QTextEdit. The tests
    // need that widget for its document, its cursor geometry and its viewport.
    static QTextEdit& Edit(const ScriptEditField& field) { return *static_cast<QTextEdit*>(field.Widget()); }

    // The paragraphs the visible fields show, in field order.
    Ids Shown() const
    {
        Ids ids;
        for (std::size_t index = 0; index < Canvas().FieldCount(); ++index)
            if (Field(index).Visible())
                ids.push_back(Field(index).ParagraphID);
        return ids;
    }
    // Counts by the scene's paragraphs rather than by the canvas's fields, so spare fields from a
    // longer scene do not enter the list.
    std::vector<int> Tops() const
    {
        std::vector<int> tops;
        for (std::size_t index = 0; index < Canvas().Paragraphs().size(); ++index)
            tops.push_back(Field(index).Top());
        return tops;
    }
    // The format of the character at the position.
    static QTextCharFormat Format(const ScriptEditField& field, int position)
    {
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        // A Qt cursor reports the format of the character before its position, so it has to stand
        // at position + 1 to describe the character at `position`.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
    // Where the field shows the boundary before the character at the position.
    static QPoint PointAt(const ScriptEditField& field, int position)
    {
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        // cursorRect answers in viewport coordinates, the same ones Click and the drags send their
        // mouse events in.
        return Edit(field).cursorRect(cursor).center();
    }
    static void Click(const ScriptEditField& field, QPoint point)
    {
        QTest::mouseClick(Edit(field).viewport(), Qt::LeftButton, {}, point);
        // Lets work that was put off until the event loop runs finish, so that callers can check
        // the outcome straight after the click.
        RunLoop::Instance().RunUntilIdle();
    }
    static std::vector<std::string> Column(const Listbox& list, int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells.push_back(list.Cell(row, column));
        return cells;
    }
    // `field` counts fields on the canvas and `paragraph` is the document's id. They coincide in
    // scene 0, which starts at paragraph 0; in row 2 field 0 would show paragraph 10.
    void ExpectSelection(std::int32_t field, std::int32_t paragraph, std::int32_t start, std::int32_t length,
                         const std::string& text)
    {
        const CurrentSelectionData& selection = app.CurrentSelection();
        EXPECT_EQ(selection.GetWhichField(), field);
        EXPECT_EQ(selection.GetParagraphID(), paragraph);
        EXPECT_EQ(selection.GetSelStart(), start);
        EXPECT_EQ(selection.GetSelLength(), length);
        EXPECT_EQ(selection.GetSelText(), text);
    }
};

TEST_F(ScriptViewTest, ASceneRunsFromItsHeadingToTheNextHeading)
{
    // Row 1 is the shortest possible scene, a heading directly followed by another. Row 0 comes
    // round again at the end to show that nothing of the shorter scenes stays behind when the
    // fields fill up once more.
    const std::vector<std::pair<int, Ids>> cases = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, {9}}, {2, {10, 11, 12}}, {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& [row, ids] : cases) {
        Scenes().SetListIndex(row);
        EXPECT_EQ(Shown(), ids) << "row " << row;
    }
    EXPECT_EQ(Field(3).SelLength(), 0);
    EXPECT_EQ(Field(1).Text(), kScript[1].text);

    // "Scene Heading" third: scenes still end at headings, not at code 2.
    LoadScript(kScript, {{"General", kGeneral}, {"Action", kAction}, {"Scene Heading", kHeading},
                         {"Character", kCharacter}, {"Dialogue", kDialogue}});
    ASSERT_EQ(Scenes().ListCount(), 3);
    Scenes().SetListIndex(0);
    EXPECT_EQ(Shown(), (Ids{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    Scenes().SetListIndex(2);
    EXPECT_EQ(Shown(), (Ids{10, 11, 12}));
}

TEST_F(ScriptViewTest, NoRowOrAKeyNamingNoParagraphShowsNothing)
{
    Scenes().SetListIndex(0);
    Scenes().SetListIndex(-1);
    EXPECT_EQ(Shown().size(), 9u) << "no row chosen: the pane keeps its scene";

    // The script's ids run from 0 to 12, so 99 names no paragraph. The three headings hold rows 0
    // to 2, which makes this new row number 3.
    Scenes().AddRow("00000099");
    Scenes().SetListIndex(3);
    EXPECT_TRUE(Shown().empty());

    // The rows survive this, so row 0 still has a key, but the paragraph it names is gone.
    app.Doc().ParagraphList.FreeList();
    Scenes().SetListIndex(0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScriptViewTest, FieldsLieAtTheirMarginsOneBelowTheOtherAndShowTheirLastLineAndNoLineMore)
{
    // Bold tags make the lines they are on taller: each field still shows its last line, and below it nothing,
    // so that the space between paragraphs is the script's own.
    for (const auto& [start, length] : {std::pair{0, 3}, std::pair{18, 5}, std::pair{120, 6}})
        app.Doc().ElementInstanceList.AddInstance(0, 1, start, 0, start, length);
    // Three full lines of its field: a size larger, the words would take a fourth.
    std::string fullLines;
    // 36 words of five characters make 180, or 60 to a line over three lines. There is no slack,
    // so any widening of the text would show as an extra line.
    for (int word = 0; word < 36; ++word)
        fullLines += "word ";
    app.Doc().ParagraphList.List()[6]->SetText(fullLines);
    Scenes().SetListIndex(0);
    const auto& paragraphs = Canvas().Paragraphs();
    ASSERT_EQ(paragraphs.size(), 9u);
    // Carries the lower edge of the previous field, which ties each top to the one before. The
    // heading has 24 of extra space, so the first field must start at 0 + 24.
    int bottom = 0;
    for (std::size_t index = 0; index < paragraphs.size(); ++index) {
        const ScriptEditField& field = Field(index);
        const CanvasParagraph& paragraph = paragraphs[index];
        EXPECT_EQ(field.Left(), Canvas().Left() + paragraph.Left) << index;
        // 612 is the full width that the margins are taken from. With the fixture's layouts an
        // action is left 612 - 72 - 108 = 432, a character name 612 - 144 - 252 = 216.
        EXPECT_EQ(field.Width(), 612 - paragraph.right - paragraph.Left) << index;
        EXPECT_EQ(field.Top(), bottom + paragraph.extra) << index;
        // The laid-out height can be fractional, and rounding it up keeps the last line from
        // losing its lowest pixels. The viewport must be at least as tall, or the field would hide
        // part of that line.
        const double shown = Edit(field).document()->size().height();
        EXPECT_EQ(field.Height(), static_cast<int>(std::ceil(shown))) << index;
        EXPECT_LE(field.Height(), Edit(field).viewport()->height()) << index;
        bottom = field.Top() + field.Height();
    }
    EXPECT_EQ(paragraphs[0].extra, 24);
    EXPECT_GT(Field(1).Height(), 2 * Field(2).Height()) << "the long action wraps";
    EXPECT_EQ(Field(8).Height(), Field(2).Height()) << "an empty paragraph is one line";
    EXPECT_EQ(Field(1).TextFont(), "Courier Ombrel");
    EXPECT_TRUE(Field(1).ReadOnly());
}

TEST_F(ScriptViewTest, TheScrollBarFollowsTheColumnsHeightTheWheelAndResizing)
{
    Scenes().SetListIndex(0);
    const ScriptEditField& last = Field(8);
    const int height = last.Top() + last.Height();
    auto& bar = Pane().ScrollBar();
    // The two heights around the limit: at exactly the column's height there is nothing to scroll,
    // and one pixel less gives a range of 0 to 1, the part that does not fit. ShowPage has to
    // follow each change of height for the bar to take it up.
    Canvas().SetHeight(height);
    Pane().ShowPage();
    EXPECT_FALSE(bar.Enabled()) << "as high as the canvas";
    Canvas().SetHeight(height - 1);
    Pane().ShowPage();
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(std::make_pair(bar.Minimum(), bar.Maximum()), std::make_pair(0, 1));
    EXPECT_EQ(bar.LineStep(), 13);

    Canvas().SetHeight(40);
    Pane().ShowPage();
    // Three notches move the value by 30, ten for each, independently of the bar's line step of
    // 13.
    Pane().MouseWheel(0, 0, 0, 3);
    EXPECT_EQ(bar.Value(), 30);
    Pane().MouseWheel(0, 0, 0, -3);
    EXPECT_EQ(bar.Value(), 0);

    // Taken while the bar stands at 0, so these are the unscrolled positions. A value of 13 must
    // lift each field by exactly 13.
    const std::vector<int> top = Tops();
    bar.SetValue(13);
    std::vector<int> moved = top;
    for (int& y : moved)
        y -= 13;
    EXPECT_EQ(Tops(), moved);
    // Laying the window out again gives the canvas its regular height back and redraws the scene.
    // The tops must stay 13 up, neither returning to their unscrolled places nor being shifted a
    // second time.
    window->ResizeMe();
    EXPECT_EQ(bar.Value(), 13);
    EXPECT_EQ(Tops(), moved) << "redrawn at the same value";
    EXPECT_GT(Canvas().Height(), 40);

    Canvas().SetHeight(10000);
    Pane().ShowPage();
    // The bar stood at 13 before the canvas grew, so a value of 0 shows both that the old offset
    // was dropped and that the wheel did not move it.
    Pane().MouseWheel(0, 0, 0, 3);
    EXPECT_EQ(bar.Value(), 0) << "a scene that fits does not scroll";
}

TEST_F(ScriptViewTest, TheLaterOfOverlappingTagsDecidesTheirStyle)
{
    auto& categories = app.Doc().ZAZCategoryList;
    categories.FreeList();
    // The three numbers after the colour are bold, italic and underline. The two categories differ
    // in all of them and in colour, so a mixture of both styles in the overlap would be noticed.
    categories.AddCategory("Cast Members", Color(200, 0, 0), 1, 0, 0);
    categories.AddCategory("Props", Color(0, 0, 200), 0, 1, 1);
    // "Bob pours coffee.": Cast on "Bob pours", Props later on "pours coffee"; an unknown category on "Alice".
    auto& instances = app.Doc().ElementInstanceList;
    // Cast covers characters 0 to 8 and Props 4 to 15, which makes 4 to 8 the overlap. The last
    // two arguments are the start and the length.
    instances.AddInstance(0, 1, 10, 0, 0, 9);
    instances.AddInstance(1, 1, 11, 0, 4, 12);
    instances.AddInstance(99, 1, 12, 0, 18, 5);
    Scenes().SetListIndex(0);
    const ScriptEditField& field = Field(1);
    const auto expect = [&](int position, QColor colour, bool bold, bool italic, bool underline) {
        const QTextCharFormat format = Format(field, position);
        EXPECT_EQ(format.foreground().color(), colour) << position;
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, bold) << position;
        EXPECT_EQ(format.fontItalic(), italic) << position;
        EXPECT_EQ(format.fontUnderline(), underline) << position;
    };
    expect(0, QColor(200, 0, 0), true, false, false);
    // Position 4 is in both tags and takes the Props style entirely: it is not even bold, so
    // styles replace each other and do not add up.
    expect(4, QColor(0, 0, 200), false, true, true);
    expect(15, QColor(0, 0, 200), false, true, true);
    // Props ends at 4 + 12 = 16, so the full stop there is the first plain character.
    expect(16, QColor(0, 0, 0), false, false, false);
    // Category 99 is not in the list, and its tag appears in the style of the first category.
    expect(18, QColor(200, 0, 0), true, false, false);
    expect(23, QColor(0, 0, 0), false, false, false);
    // Applying the styles must not leave the tagged words selected in the field.
    EXPECT_EQ(field.SelLength(), 0);

    // Shown again without its tags, the paragraph is plain.
    instances.FreeList();
    window->RefreshScriptPane();
    expect(0, QColor(0, 0, 0), false, false, false);
}

TEST_F(ScriptViewTest, SelectingByKeysPublishesTheSelectionAndCollapsesTheFieldItLeft)
{
    Scenes().SetListIndex(0);
    // The click puts the caret before the first letter, so seven steps with Shift held cover the
    // seven letters of "Morning".
    Click(Field(3), PointAt(Field(3), 0));
    for (int step = 0; step < 7; ++step)
        QTest::keyClick(&Edit(Field(3)), Qt::Key_Right, Qt::ShiftModifier);
    ExpectSelection(3, 3, 0, 7, "Morning");
    EXPECT_EQ(Field(3).Text(), "Morning, Alice.") << "keys change no text";
    // The field is read-only: keys may move the caret and select, but a typed letter has to be
    // ignored.
    QTest::keyClicks(&Edit(Field(3)), "x");
    EXPECT_EQ(Field(3).Text(), "Morning, Alice.");

    Click(Field(7), PointAt(Field(7), 4));
    QTest::keyClick(&Edit(Field(7)), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&Edit(Field(7)), Qt::Key_Right, Qt::ShiftModifier);
    ExpectSelection(7, 7, 4, 2, "bu");
    // Only one field at a time may hold a selection, since the application keeps a single current
    // one; selecting in field 7 therefore clears field 3.
    EXPECT_EQ(Field(3).SelLength(), 0);

    window->RefreshScriptPane();
    EXPECT_GT(Field(7).SelLength(), 0) << "redrawn in place, the selection stays";
    // Leaving the scene and coming back, unlike a redraw in place, has to clear the selection in
    // the reused fields and in the application alike.
    Scenes().SetListIndex(2);
    Scenes().SetListIndex(0);
    for (std::size_t index = 0; index < Canvas().FieldCount(); ++index)
        EXPECT_EQ(Field(index).SelLength(), 0) << index;
    EXPECT_EQ(app.CurrentSelection().GetSelLength(), 0);
}

TEST_F(ScriptViewTest, ADragFromInsideAWordToInsideAnotherTakesBothWholeWords)
{
    Scenes().SetListIndex(0);
    ScriptEditField& field = Field(1);
    QWidget* viewport = Edit(field).viewport();
    const auto drag = [&](int from, int to) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, PointAt(field, from));
        // Built by hand because the event must report the left button as held down while no button
        // changes: a text edit extends its selection on a move only in that state.
        QMouseEvent move(QEvent::MouseMove, PointAt(field, to), viewport->mapToGlobal(PointAt(field, to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, PointAt(field, to));
        RunLoop::Instance().RunUntilIdle();
    };
    // "Bob pours coffee. Alice": from inside "pours" to inside "coffee", and back the other way.
    drag(6, 12);
    ExpectSelection(1, 1, 4, 12, "pours coffee");
    drag(19, 1);
    ExpectSelection(1, 1, 0, 23, "Bob pours coffee. Alice");
    // From a blank to a word's end: nothing to take.
    Click(field, PointAt(field, 40));
    drag(3, 9);
    ExpectSelection(1, 1, 3, 6, " pours");
}

TEST_F(ScriptViewTest, AClickInsideTheSelectionTrimsItAndAsksForTheDialog)
{
    std::vector<std::pair<std::optional<std::int32_t>, std::int32_t>> asked;
    // Stands in for the dialog and records each request, so the test can count them and see which
    // category and scene were passed.
    window->ShowAddElementWindow = [&](std::optional<std::int32_t> category, std::int32_t scene) {
        asked.emplace_back(category, scene);
    };
    Scenes().SetListIndex(0);
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetListIndex(4);
    ScriptEditField& field = Field(5);
    // " Bob, " in "Morning, Bob, you're late."
    field.SetSelStart(8);
    field.SetSelLength(6);
    ExpectSelection(5, 5, 8, 6, " Bob, ");
    Click(field, PointAt(field, 10));
    ExpectSelection(5, 5, 9, 3, "Bob");
    EXPECT_EQ(std::make_pair(field.SelStart(), field.SelLength()), std::make_pair(9, 3));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(std::optional<std::int32_t>(4), 0));

    // 12 is the boundary just behind "Bob", 9 + 3, and still counts as a click on the selection.
    Click(field, PointAt(field, 12));
    EXPECT_EQ(asked.size(), 2u) << "the selection's end is inside";
    EXPECT_EQ(field.SelLength(), 3);

    Click(field, PointAt(field, 20));
    EXPECT_EQ(asked.size(), 2u) << "outside: the field's own click";
    ExpectSelection(5, 5, 20, 0, "");
    Click(field, PointAt(field, 20));
    EXPECT_EQ(asked.size(), 2u) << "a caret only: not taken";

    field.SetSelStart(9);
    field.SetSelLength(3);
    Named<CategoryControlGroup>("CCG").ZAZCategoryLB().SetListIndex(-1);
    Click(field, PointAt(field, 10));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].first, std::nullopt) << "no category chosen";
    // The pane keeps its scene when no row is chosen, so the field can still be clicked although
    // there is no scene to open the dialog for.
    Scenes().SetListIndex(-1);
    Click(field, PointAt(field, 10));
    EXPECT_EQ(asked.size(), 3u) << "no scene chosen: no dialog";
}

TEST_F(ScriptViewTest, TheFieldsGrowToTheLongestSceneAndAreReused)
{
    std::vector<Line> lines = {{kHeading, "INT. STADIUM - DAY"}};
    // The heading and 1199 actions make a scene of 1200 paragraphs, ids 0 to 1199, so the second
    // heading has id 1200.
    for (int line = 1; line < 1200; ++line)
        lines.push_back({kAction, "The crowd roars, wave " + std::to_string(line) + "."});
    lines.push_back({kHeading, "EXT. STREET - NIGHT"});
    lines.push_back({kAction, "Quiet."});
    LoadScript(lines, {{"General", kGeneral}, {"Scene Heading", kHeading}, {"Action", kAction}});
    Scenes().SetListIndex(0);
    EXPECT_EQ(Shown().size(), 1200u);
    EXPECT_EQ(Field(1199).Text(), "The crowd roars, wave 1199.");
    Scenes().SetListIndex(1);
    EXPECT_EQ(Shown(), (Ids{1200, 1201}));
    // The short scene shows two fields but the canvas keeps all 1200, hiding the rest for reuse.
    EXPECT_EQ(Canvas().FieldCount(), 1200u);
    EXPECT_TRUE(user.Asked().empty());
}

TEST_F(ScriptViewTest, AChangeOfSceneSavesAModifiedScriptWhenThePreferencesSaySoButNotFromGotoScene)
{
    PreferenceClass& prefs = app.Prefs();
    struct Case {
        int autosave, type;
        bool modified;
        int saves;
    };
    // Only the first case meets all three conditions: autosave on, type 0 and a modified document.
    // Each of the others breaks exactly one of them.
    for (const Case c : {Case{1, 0, true, 1}, Case{1, 0, false, 0}, Case{1, 1, true, 0}, Case{0, 0, true, 0}}) {
        prefs.Autosave = c.autosave;
        prefs.AutosaveType = c.type;
        app.Doc().SetDirty(c.modified);
        window->saves = 0;
        Scenes().SetListIndex(1);
        EXPECT_EQ(window->saves, c.saves) << c.autosave << c.type << c.modified;
        EXPECT_EQ(Shown(), Ids{9});
    }
    prefs.Autosave = 1;
    prefs.AutosaveType = 0;
    window->saves = 0;
    window->saveSucceeds = false;
    app.Doc().SetDirty(true);
    // Everything calls for a save here, and GotoScene must still make none. It has to leave
    // InhibitAutosave off afterwards, or the user's next change of scene would not save either.
    Scenes().GotoScene(2);
    EXPECT_EQ(window->saves, 0);
    EXPECT_FALSE(Scenes().InhibitAutosave);
    Scenes().SetListIndex(0);
    EXPECT_EQ(window->saves, 1);
    EXPECT_EQ(Shown().size(), 9u) << "a failed save does not stop the scene";
}

TEST_F(ScriptViewTest, TheSceneListSortsNumbersPagesAndLengthsByValue)
{
    auto& scenes = Scenes();
    scenes.DeleteAllRows();
    // The values are picked so that sorting them as text goes wrong: "12" would come before "2",
    // "10" before "9" and "1 3/8" before "3/8".
    const std::vector<std::vector<std::string>> rows = {
        {"00000000", "12", "INT.", "KITCHEN", "DAY", "10", "2"},
        {"00000009", "2", "EXT.", "GARDEN", "NIGHT", "", "1 3/8"},
        {"00000010", "12A", "INT.", "HALL", "NIGHT", "9", "3/8"},
    };
    for (const auto& row : rows) {
        scenes.AddRow(row[0]);
        // Column 0 already holds the key from AddRow, so only the other six cells are filled in.
        for (int column = 1; column < 7; ++column)
            scenes.SetCell(scenes.LastIndex(), column, row[static_cast<std::size_t>(column)]);
    }
    window->ResizeMe();
    auto& button = Named<QuendarBevelButton>("ScriptOrderPB");
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {1, {"2", "12", "12A"}}, {5, {"", "9", "10"}}, {6, {"3/8", "1 3/8", "2"}}, {3, {"GARDEN", "HALL", "KITCHEN"}}};
    for (const auto& [column, order] : cases) {
        // Puts direction, sorted column and button back to the same state, so that each header
        // press is tested independently of the previous case.
        scenes.SetColumnSortDirection(column, Listbox::kAscending);
        scenes.SetSortedColumn(-1);
        button.SetEnabled(false);
        scenes.PressHeader(column);
        EXPECT_EQ(Column(scenes, column), order) << column;
        EXPECT_TRUE(button.Enabled()) << column;
        // The button sorts by the key column, which restores script order, and then switches
        // itself off because there is nothing left to restore.
        QTest::mouseClick(button.Widget(), Qt::LeftButton);
        EXPECT_EQ(Column(scenes, 0), (std::vector<std::string>{"00000000", "00000009", "00000010"})) << column;
        EXPECT_FALSE(button.Enabled());
    }
    // Starts at 5 so that the 0 below can only have been written by CompareRows.
    int result = 5;
    EXPECT_TRUE(scenes.CompareRows(0, 2, 1, result));
    EXPECT_EQ(result, 0) << "12 and 12A have equal keys";
    // For Int/Ext the function returns false, which means it did not compare the rows itself; the
    // number column above returns true.
    EXPECT_FALSE(scenes.CompareRows(0, 1, 2, result));

    scenes.PressHeader(0);
    EXPECT_FALSE(button.Enabled()) << "the key column leaves the button";
    EXPECT_EQ(scenes.ColumnWidth(0), 0);
    EXPECT_EQ(scenes.Heading(1), "#");
    EXPECT_EQ(scenes.Heading(6), "Length");
    // Changing the mode alone does not touch the columns. The key column stays at width 0 until
    // ResizeMe works the widths out again.
    app.TestMode = true;
    EXPECT_EQ(scenes.ColumnWidth(0), 0);
    window->ResizeMe();
    EXPECT_GT(scenes.ColumnWidth(0), 0);
    EXPECT_EQ(scenes.Width(), 627);
}

} // namespace

// Each set of shares adds up to 100, so the columns fill the list exactly. The tolerance of one
// pixel allows for whole-pixel widths: on a list 627 wide, a Location share of 50 comes to 313.5.
TEST_F(ScriptViewTest, TheSceneListsSevenColumnsHaveTheirHeadingsAndShareOfItsWidthInEitherMode)
{
    const std::vector<std::string> headings{"", "#", "Int/Ext", "Location", "Day/Night", "Page", "Length"};
    // Each column's part of the list's width, in hundredths: the key column shows in test mode only.
    const std::vector<std::pair<bool, std::array<double, 7>>> modes{
        {false, {0, 10, 10, 50, 13, 7, 10}}, {true, {10, 10, 10, 40, 20, 4, 6}}};
    for (const auto& [testMode, shares] : modes) {
        app.TestMode = testMode;
        window->ResizeMe();
        ASSERT_EQ(Scenes().ColumnCount(), 7);
        for (std::size_t column = 0; column < shares.size(); ++column) {
            const int at = static_cast<int>(column);
            EXPECT_EQ(Scenes().Heading(at), headings[column]) << column;
            EXPECT_NEAR(Scenes().ColumnWidth(at), Scenes().Width() * shares[column] / 100, 1.0)
                << (testMode ? "test mode, column " : "column ") << column;
        }
    }
}
