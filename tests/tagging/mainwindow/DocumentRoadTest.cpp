// A script's road through the main window: opened through the chooser or handed over, shown with its cast
// tagged, saved, saved under a new name, closed, its tags imported and exported, and saved on its own.
#include "tests/support/NameOccupants.h"
#include "tests/support/TestPaths.h"
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/MenuItem.h"
#include "tagging/files/FileProgress.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/files/ScheduleExporter.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/ElementControlGroup.h"
#include "tagging/mainwindow/ElementListBox.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvas.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/shell/AutosaveHold.h"
#include "tagging/shell/ConfirmExitWindow.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

// Named: the unity build puts this file beside others with names of their own.
namespace document_road {

using Kind = OBQuestion::Kind;
using namespace std::chrono_literals;

// Reads the bytes unconverted. A file that cannot be opened gives an empty string, not an error,
// so a test looking for text in it fails at its own expectation.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SilentProgress : public FileProgress {
public:
    void Show(std::string_view, std::string_view, int) override {}
    void Update(int) override {}
    void Close() override {}
};

OBAnswer Chosen(const std::string& path)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPaths = {path};
    return answer;
}

// The word processor's breakdown fixture: headings at 0 ("1", in a café), 4 ("2", omitted) and 5 ("3A", a
// street); ANN's cue at 2 and 6.
const std::string kFixture = FileText(TestPaths::DataFolder() + "/tagging/Breakdown.obx");

// A tag copied out as plain values, so whole lists can be compared. The scene is the paragraph ID
// of its heading, and start counts from 0 within the paragraph's text.
struct Tag {
    std::string name;
    std::int32_t paragraph, scene, start, length;
    bool operator==(const Tag&) const = default;
};

// GoogleTest finds this operator beside the type and prints a failed comparison as, for example,
// "ANN in 6/5 at 0+3" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Tag& tag)
{
    return out << tag.name << " in " << tag.paragraph << "/" << tag.scene << " at " << tag.start << "+" << tag.length;
}

class DocumentRoadTest : public MainWindowTest {
protected:
    // The script is written but not opened, so each test begins with an empty window and chooses
    // its own way in. With savesToDisk on, saving produces real files that the tests read back.
    DocumentRoadTest()
    {
        Start();
        window->savesToDisk = true;
        script = folder.Write("Breakdown.obx", kFixture);
    }

    // The answer must be queued first, because the chooser asks while OpenOBXDocument() is still
    // running.
    void OpenThroughTheChooser(const std::string& path)
    {
        user.Then(Kind::ChooseFiles, Chosen(path));
        window->OpenOBXDocument();
    }

    SceneListBox& Scenes() const { return Named<SceneListBox>("SceneHeadingLB"); }
    // The seven cells are the heading's paragraph ID in eight digits, scene number, interior or
    // exterior, place, time of day, page, and length in eighths of a page.
    std::vector<std::string> Row(int row) const
    {
        std::vector<std::string> cells;
        for (int column = 0; column < 7; ++column)
            cells.push_back(Scenes().Cell(row, column));
        return cells;
    }
    // The IDs of the paragraphs the canvas holds, which are those of the scene shown and not of
    // the whole script.
    std::vector<std::int32_t> Shown() const
    {
        std::vector<std::int32_t> ids;
        for (const auto& paragraph : Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().Paragraphs())
            ids.push_back(paragraph.ParagraphID);
        return ids;
    }
    // Each instance knows its element only by ID, so the name is looked up in the element list.
    // The result is used unchecked: every instance must have its element in that list.
    std::vector<Tag> Tags() const
    {
        std::vector<Tag> tags;
        const Document& document = app.Doc();
        for (const auto& instance : document.ElementInstanceList.List())
            tags.push_back({document.ZAZElementList.GetItemByElementID(instance->ElementID())->Text(),
                            instance->ParagraphID(), instance->SceneID(), instance->Start(), instance->Length()});
        return tags;
    }
    // Each paragraph's element type, margins and space above.
    std::vector<std::vector<std::int32_t>> Layout() const
    {
        std::vector<std::vector<std::int32_t>> layout;
        for (const auto& paragraph : app.Doc().ParagraphList.List())
            layout.push_back({paragraph->GetElementType(), paragraph->GetParagraphType(), paragraph->LeftMargin(),
                              paragraph->RightMargin(), paragraph->TopExtra()});
        return layout;
    }
    // The widths of the script view's paragraph fields in the scene shown.
    std::vector<int> FieldWidths() const
    {
        ScriptCanvas& canvas = Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas();
        std::vector<int> widths;
        for (std::size_t index = 0; index < canvas.Paragraphs().size(); ++index)
            widths.push_back(canvas.Field(index).Width());
        return widths;
    }
    // The state of an item is worked out by RunEnableMenuItems(), so that has to run first;
    // otherwise the answer would be the one from before the last open or close.
    bool Enabled(const MenuItem& item)
    {
        app.GetMenu().RunEnableMenuItems();
        return item.Enabled();
    }
    // No screenplay open: nothing shown, the default categories, no file.
    void ExpectNoScript()
    {
        EXPECT_EQ(Scenes().ListCount(), 0);
        EXPECT_EQ(window->Title(), MainWindow::kTitle);
        // The upper bound is the last index, so 20 means 21 categories.
        EXPECT_EQ(app.Doc().ZAZCategoryList.GetUbound(), 20);
        EXPECT_EQ(app.OBXFile, nullptr);
        EXPECT_TRUE(Enabled(window->FileOpenOBX()));
    }

    std::string script;
};

TEST_F(DocumentRoadTest, TheFixtureOpenedThroughTheChooserIsShownOneRowAHeadingWithItsTextUnchanged)
{
    OpenThroughTheChooser(script);

    ASSERT_FALSE(user.Asked().empty());
    EXPECT_EQ(user.Asked()[0].mTitle, "Open");
    EXPECT_EQ(user.Asked()[0].mMessage, "Select a Ombrel file");
    ASSERT_EQ(Scenes().ListCount(), 3);
    // The cells hold Mac Roman bytes: \x83 is a capital E with acute accent and \xD0 an en dash.
    // The dash stays in the place cell here and the time cell is empty, unlike a heading written
    // with a hyphen.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"00000000", "1", "INT. ", "CAF\x83 \xD0 NIGHT", "", "1", "1 2/8"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"00000004", "2", "", "OMITTED", "", "2", "3/8"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"00000005", "3A", "EXT. ", "STREET", "", "2", "2"}));
    EXPECT_EQ(window->Title(), "Breakdown.obx");
    EXPECT_EQ(Scenes().ListIndex(), 0);
    // Scene 0 runs from its heading up to the paragraph before the next heading, which is 4.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    auto& categories = Named<CategoryControlGroup>("CCG").ZAZCategoryLB();
    EXPECT_EQ(categories.ListIndex(), 0);
    auto& elements = Named<ElementControlGroup>("ECG").ElementLB();
    ASSERT_EQ(elements.ListCount(), 1);
    EXPECT_EQ(elements.Cell(0, 0), "ANN");

    EXPECT_FALSE(Enabled(window->FileOpenOBX()));
    for (const MenuItem* item : {&window->FileSaveAs(), &window->FileClose(), &window->FileImportTagFile(),
                                 &window->FileExportToZAZ(), &window->PrintSceneReport(),
                                 &window->PrintElementReport()})
        EXPECT_TRUE(Enabled(*item)) << item->Text();

    // A second reading of the same file, which never passes through the window, is the reference:
    // displaying and tagging must leave every paragraph's text as the reader delivers it.
    Document plain;
    SilentProgress progress;
    OBXFileIO reader(progress, OBXFileIO::InstalledStationery());
    ASSERT_TRUE(reader.LoadXML(FolderItem(script), plain));
    ASSERT_EQ(plain.ParagraphList.List().size(), app.Doc().ParagraphList.List().size());
    for (std::size_t at = 0; at < plain.ParagraphList.List().size(); ++at)
        EXPECT_EQ(app.Doc().ParagraphList.List()[at]->GetText(), plain.ParagraphList.List()[at]->GetText());
    // A scene takes one tag for a name, at its first appearance. In scene 0 that is "Ann" in
    // paragraph 1, matched regardless of case, so the cue at 2 gets none. Scene 4 has no cue of
    // hers and no tag; scene 5 has its tag at the cue in 6.
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"ANN", 1, 0, 0, 3}, {"ANN", 6, 5, 0, 3}}))
        << "Ann in the action before her first cue";
    EXPECT_TRUE(app.Doc().FileDirty()) << "tags were added";
}

TEST_F(DocumentRoadTest, AScriptTypedInLowerCaseWithoutSceneNumbersIsShownAsItPrintsAndNumberedByPlace)
{
    // The style is what decides how the type prints: AllCaps for headings and transitions below,
    // nothing for action.
    const auto settings = [](const std::string& type, const std::string& style) {
        return "  <ElementSettings Type=\"" + type + "\"><FontSpec Style=\"" + style + "\"/></ElementSettings>\n";
    };
    // Without a page the scene properties are left out altogether, as for the action and the
    // transition; the two headings pass one.
    const auto paragraph = [](const std::string& type, const std::string& text, const std::string& page = "") {
        const std::string properties = page.empty() ? "" : "<SceneProperties Page=\"" + page + "\" Length=\"1\"/>";
        return "    <Paragraph Type=\"" + type + "\">" + properties + "<Text>" + text + "</Text></Paragraph>\n";
    };
    const std::string lowerCase =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
        "<Ombrel DocumentType=\"Script\" Version=\"1\">\n" +
        settings("General", "") + settings("Scene Heading", "AllCaps") + settings("Action", "") +
        settings("Transition", "AllCaps") + "  <Content>\n" +
        paragraph("Scene Heading", "int. lighthouse - night", "1") + paragraph("Action", "The lamp turns.") +
        paragraph("Transition", "cut to:") + paragraph("Scene Heading", "ext. beach - night", "2") +
        "  </Content>\n</Ombrel>\n";
    OpenThroughTheChooser(folder.Write("Lighthouse.obx", lowerCase));

    ASSERT_EQ(Scenes().ListCount(), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"00000000", "1", "INT. ", "LIGHTHOUSE ", "NIGHT", "1", "1"}));
    // The script gives no scene numbers, so the second heading becomes "2" by its place among the
    // headings, although its paragraph ID is 3. The hyphen divides place from time, and the place
    // keeps the blank before it.
    EXPECT_EQ(Row(1), (std::vector<std::string>{"00000003", "2", "EXT. ", "BEACH ", "NIGHT", "2", "1"}));
    std::vector<std::string> shown;
    for (const auto& canvasParagraph : Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().Paragraphs())
        shown.push_back(canvasParagraph.Text);
    // Only the types with the AllCaps style change their letters; the action stays in mixed case.
    // The canvas ends each paragraph with a carriage return, which the script's own text does not
    // have.
    EXPECT_EQ(shown, (std::vector<std::string>{"INT. LIGHTHOUSE - NIGHT\r", "The lamp turns.\r", "CUT TO:\r"}));
    EXPECT_EQ(app.Doc().ParagraphList.List()[0]->GetText(), "int. lighthouse - night") << "the script stays as typed";
}

// The numbers only tie a line to the element definition that Load() adds under the same code.
enum Code { kHeading = 1, kAction = 2, kCue = 3 };

struct Line {
    int code;
    std::string text;
};

class CastTaggingTest : public DocumentRoadTest {
protected:
    // Builds the script in memory instead of reading a file. A line's index becomes its paragraph
    // ID, so the expected tags can be read off the list: the third line is paragraph 2. IDs start
    // at 0 on each call, so it needs a document without paragraphs.
    void Load(const std::vector<Line>& lines)
    {
        Document& document = app.Doc();
        document.FileName = "Cast.obx";
        document.ScriptElementList.AddElement("Scene Heading", kHeading, 108, 72);
        document.ScriptElementList.AddElement("Action", kAction, 108, 72);
        document.ScriptElementList.AddElement("Character", kCue, 252, 144);
        // As the word processor defines them: headings and cues print in capitals.
        for (const std::int32_t code : {kHeading, kCue})
            document.ScriptElementList.SetLetterCase(code, ScriptElement::LetterCase::Capitals);
        for (std::size_t id = 0; id < lines.size(); ++id)
            document.ParagraphList.AddParagraph("", "", "", static_cast<std::int32_t>(id), lines[id].code,
                                                lines[id].text);
    }
};

TEST_F(CastTaggingTest, CuesAreTaggedByTheirNameOnceAScene)
{
    struct Case {
        std::string cue;
        std::optional<Tag> want;
    };
    // Voice-over and off-screen cues give no tag, while a continued cue counts as the name alone,
    // four letters long. For "  mary " the tag starts at 2, past the blanks, and the element is
    // named in capitals. A cue that is only a parenthesis has no name to tag.
    const Case cases[] = {
        {"MARY (V.O.)", std::nullopt},
        {"MARY (O.S.)", std::nullopt},
        {"MARY (O.C.)", std::nullopt},
        {"MARY (CONT'D)", Tag{"MARY", 1, 0, 0, 4}},
        {"  mary ", Tag{"MARY", 1, 0, 2, 4}},
        {"(beat)", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case gets a new document, so neither a tag nor the modified mark of one case can
        // reach the next.
        app.SetDoc(std::make_unique<Document>());
        app.Doc().ZAZCategoryList.LoadDefaultCategories();
        Load({{kHeading, "int. hall - day"}, {kCue, c.cue}});
        window->DisplayDocument(true);
        EXPECT_EQ(Tags(), c.want ? std::vector<Tag>{*c.want} : std::vector<Tag>{}) << c.cue;
        // The document is marked as modified exactly when a tag was added; a display that adds
        // none must leave it clean.
        EXPECT_EQ(app.Doc().FileDirty(), c.want.has_value()) << c.cue;
        EXPECT_EQ(app.Doc().ParagraphList.List()[1]->GetText(), c.cue) << "the writer's text stays";
        EXPECT_EQ(app.Doc().ParagraphList.List()[0]->GetText(), "int. hall - day");
        EXPECT_EQ(Row(0)[2], "INT. ") << c.cue;
        EXPECT_EQ(Shown(), (std::vector<std::int32_t>{0, 1}));
        const auto& shown = Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().Paragraphs();
        EXPECT_EQ(shown[0].Text, "INT. HALL - DAY\r");
    }
}

TEST_F(CastTaggingTest, ANameIsTaggedAtItsFirstCueOrActionInEachSceneAndBeforeTheFirstHeadingInSceneZero)
{
    // JOHN's first cue stands before any heading and is filed under scene 0, though the first
    // heading is paragraph 1. In scene 1 he is met first in the action, at offset 5 of "Then JOHN
    // enters.", so his cue at 3 is passed over. BOB's three cues in a row give one tag, and scene
    // 7 starts afresh with one at 8.
    app.Doc().ZAZCategoryList.LoadDefaultCategories();
    Load({{kCue, "JOHN"},
          {kHeading, "INT. HALL - DAY"},
          {kAction, "Then JOHN enters."},
          {kCue, "JOHN"},
          {kCue, "BOB"},
          {kCue, "BOB"},
          {kCue, "BOB"},
          {kHeading, "EXT. YARD - NIGHT"},
          {kCue, "BOB"}});
    window->DisplayDocument(true);
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"JOHN", 0, 0, 0, 4},
                                        {"JOHN", 2, 1, 5, 4},
                                        {"BOB", 4, 1, 0, 3},
                                        {"BOB", 8, 7, 0, 3}}));

    // Shown again, as after a save under a new name: nothing to add, so nothing to save.
    app.Doc().SetDirty(false);
    window->DisplayDocument(false);
    EXPECT_EQ(Tags().size(), 4u);
    EXPECT_FALSE(app.Doc().FileDirty());
}

TEST_F(CastTaggingTest, NamesInActionTextBeforeTheirFirstCueAreTaggedAtTheFirstOpenAsAtTheNext)
{
    app.Doc().ZAZCategoryList.LoadDefaultCategories();
    // MAYA has her only cue in the second scene, yet she is tagged at offset 10 of the action in
    // the first. That works only if the names from all the cues are known before action text is
    // searched.
    Load({{kHeading, "INT. HALL - DAY"},
          {kAction, "LINDA and MAYA wait."},
          {kCue, "LINDA"},
          {kHeading, "EXT. YARD - NIGHT"},
          {kCue, "MAYA"}});
    window->DisplayDocument(true);
    const std::vector<Tag> first = Tags();
    EXPECT_EQ(first, (std::vector<Tag>{{"LINDA", 1, 0, 0, 5}, {"MAYA", 1, 0, 10, 4}, {"MAYA", 4, 3, 0, 4}}));

    // Opened again: nothing more to tag, so the script does not read as changed.
    app.Doc().SetDirty(false);
    // Passing true again stands for the next open. Tags already present are recognised and not
    // doubled, which keeps both the list and the modified mark as they were.
    window->DisplayDocument(true);
    EXPECT_EQ(Tags(), first);
    EXPECT_FALSE(app.Doc().FileDirty());
}

TEST_F(CastTaggingTest, NamesInActionTextAreSoughtOnlyAtAnOpenAndEvenWithoutCueTagging)
{
    // With cue tagging off, the cue at 1 gets no tag and supplies no name, so the names to look
    // for must already be in the element list.
    app.Prefs().AutoTagChars = 0;
    app.Prefs().AutoTagInAction = 1;
    for (const bool atAnOpen : {true, false}) {
        app.SetDoc(std::make_unique<Document>());
        app.Doc().ZAZCategoryList.LoadDefaultCategories();
        app.Doc().ZAZElementList.AddElementUnique(0, "JOHN");
        // CART is added under 2, not 0 as JOHN is, and stays untagged although it stands as a word
        // of its own at offset 2.
        app.Doc().ZAZElementList.AddElementUnique(2, "CART");
        Load({{kHeading, "INT. HALL - DAY"}, {kCue, "JOHN"}, {kAction, "A CART rolls. JOHN waits."}});
        window->DisplayDocument(atAnOpen);
        // JOHN begins at offset 14 of "A CART rolls. JOHN waits.". When the display does not
        // follow an open, the same document gets no tag at all.
        const std::vector<Tag> want = atAnOpen ? std::vector<Tag>{{"JOHN", 2, 0, 14, 4}} : std::vector<Tag>{};
        EXPECT_EQ(Tags(), want) << atAnOpen;
    }
}

// The result is the offset of the name, counted in bytes from 0, or -1. A blank or the start of
// the text must come before the name, and something must follow it: a blank, comma or period will
// do, while an apostrophe or the end of the text will not. A line break before the name does not
// count as a blank.
TEST(SearchActionForCharacterTest, TheNameCountsAsAWordAtTheStartOrAfterABlank)
{
    ScriptedResponder user;
    const std::pair<std::string, std::int32_t> cases[] = {
        {"JOHN enters.", 0},        {"Then JOHN enters.", 5}, {"Then JOHN", -1},
        {"Then (JOHN) enters.", -1}, {"Then john, late.", 5},  {"Caf\x8E JOHN.", 5},
        {"Then JOHN's hat.", -1},   {"Line\nJOHN enters.", -1},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(MainWindow::SearchActionForCharacter(text, "JOHN"), want) << text;
    // The name is matched literally, not as a pattern: the period in "DR." does not accept the X
    // of "DRX", and a lone parenthesis is an ordinary character. An empty name is found nowhere,
    // even between two blanks.
    EXPECT_EQ(MainWindow::SearchActionForCharacter("DRX OKAFOR waits.", "DR. OKAFOR"), -1);
    EXPECT_EQ(MainWindow::SearchActionForCharacter("Then DR. OKAFOR waits.", "DR. OKAFOR"), 5);
    EXPECT_EQ(MainWindow::SearchActionForCharacter("Then ( opens.", "("), 5);
    EXPECT_EQ(MainWindow::SearchActionForCharacter("Then  waits.", ""), -1);
    EXPECT_TRUE(user.Asked().empty());
}

TEST_F(DocumentRoadTest, ASavedScriptReopensUnmodifiedAndQuittingAsksNothing)
{
    OpenThroughTheChooser(script);
    // Tagging the cast at the open already counts as a change, which gives the save something to
    // write.
    ASSERT_TRUE(app.Doc().FileDirty());
    EXPECT_TRUE(window->SaveOBXDocument());
    EXPECT_FALSE(app.Doc().FileDirty());
    EXPECT_TRUE(window->CloseFile());
    ExpectNoScript();

    OpenThroughTheChooser(script);
    EXPECT_EQ(Tags().size(), 2u);
    // The tags now come from the file, so the open has none to add and the script stays clean.
    // That is why quitting below has no question to ask; false from Event_CancelClose() lets the
    // quit go on.
    EXPECT_FALSE(app.Doc().FileDirty());
    const std::size_t asked = user.Asked().size();
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_EQ(user.Asked().size(), asked);
}

TEST_F(DocumentRoadTest, AFileThatCannotBeReadIsOneAlertNamingItAndLeavesTheWindowAsBefore)
{
    // Writing a file beneath it makes Folder.obx a folder that bears a script's extension.
    folder.Write("Folder.obx/inside", "");
    const std::string files[] = {
        folder.Write("Page.obx", "<?xml version=\"1.0\"?>\n<html><body/></html>\n"),
        folder.Path() + "Folder.obx",
        folder.Write("Broken.obx", "<?xml version=\"1.0\"?>\n<Ombrel DocumentType=\"Script\">\n<Content>\n"),
    };
    // First round, with no script open: each file fails in its own way, by a foreign root element,
    // by being a folder, or by XML that breaks off. The window must come back to its empty state
    // after each.
    for (const std::string& path : files) {
        const std::string name = FolderItem(path).Name();
        user.Then(Kind::ChooseFiles, Chosen(path)).Then(Kind::Alert, OBAnswer::kOK);
        window->OpenOBXDocument();
        EXPECT_NE(user.LastAsked().mExplanation.find(name), std::string::npos) << user.LastAsked().mExplanation;
        ExpectNoScript();
    }

    OpenThroughTheChooser(script);
    // Second round, with a script open that its tagging has modified. Exactly one more question is
    // asked, the alert: a file that cannot be read does not lead to the save question, and the
    // open script is kept.
    for (const std::string& path : files) {
        user.Then(Kind::Alert, OBAnswer::kOK);
        const std::size_t asked = user.Asked().size();
        window->OpenDroppedFile(FolderItem(path));
        EXPECT_EQ(user.Asked().size(), asked + 1) << path;
        EXPECT_EQ(window->Title(), "Breakdown.obx");
        EXPECT_EQ(Scenes().ListCount(), 3);
        EXPECT_NE(app.OBXFile, nullptr);
    }

    // Cancel in the save question keeps the modified script, and nothing else is read.
    const std::string other = folder.Write("Other.obx", kFixture);
    ASSERT_TRUE(app.Doc().FileDirty());
    user.Then(Kind::SaveChanges, OBAnswer::kCancel);
    window->OpenDroppedFile(FolderItem(other));
    EXPECT_EQ(window->Title(), "Breakdown.obx");
    EXPECT_TRUE(app.Doc().FileDirty());
    EXPECT_EQ(Tags().size(), 2u);
}

TEST_F(DocumentRoadTest, TheOpenScriptHandedOverAgainAndSavedInTheQuestionShowsWhatWasSaved)
{
    OpenThroughTheChooser(script);
    app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
    app.Doc().SetDirty(true);
    // The question is answered while the same file waits to be opened. What is shown must include
    // the name just saved, so a copy read before the save would not do.
    user.Then(Kind::SaveChanges, OBAnswer::kOK);
    window->OpenDroppedFile(FolderItem(script));
    EXPECT_NE(app.Doc().ZAZElementList.GetElementIDByText("EXTRA NAME"), -1);
    EXPECT_FALSE(app.Doc().FileDirty());
    // The other answer, with the name already on disk from the round before: the document shown
    // must still have it.
    user.Then(Kind::SaveChanges, OBAnswer::kOther);
    app.Doc().SetDirty(true);
    window->OpenDroppedFile(FolderItem(script));
    EXPECT_NE(app.Doc().ZAZElementList.GetElementIDByText("EXTRA NAME"), -1);
}

TEST_F(DocumentRoadTest, SaveAndSaveAsWriteWhereTheySayAndAFailureKeepsTheFileAndTheMark)
{
    // With no script open, Save has nothing to do and reports success, whereas Save As reports
    // failure. Neither may touch the file on disk.
    EXPECT_TRUE(window->SaveOBXDocument()) << "nothing open";
    EXPECT_FALSE(window->SaveOBXDocumentAs());
    EXPECT_EQ(FileText(script), kFixture);

    OpenThroughTheChooser(script);
    EXPECT_EQ(user.LastAsked().mFolder, "") << "no script open: the standard folder";
    // The name is given without an extension, and the file below is looked for as Ep2.obx.
    user.Then(Kind::SaveAs, Chosen(folder.Path() + "Ep2"));
    ASSERT_TRUE(window->SaveOBXDocumentAs());
    // The chooser's folder comes without a closing slash and folder.Path() has one, hence the
    // slash added here.
    EXPECT_EQ(user.LastAsked().mFolder + "/", folder.Path()) << "the chooser starts in the script's folder";
    EXPECT_EQ(user.LastAsked().mTitle, "Save As");
    EXPECT_EQ(user.LastAsked().mMessage, "Save as an OBX file");
    EXPECT_EQ(user.LastAsked().mText, "copy of Breakdown.obx");
    ASSERT_EQ(user.LastAsked().mFilters.size(), 1u);
    EXPECT_EQ(user.LastAsked().mFilters[0].mName, "Ombrel Document");
    const std::string copy = folder.Path() + "Ep2.obx";
    EXPECT_NE(FileText(copy).find("QuendarParagraphData"), std::string::npos);
    EXPECT_EQ(FileText(script), kFixture) << "the old file stays";
    EXPECT_EQ(window->Title(), "Ep2.obx");
    EXPECT_FALSE(app.Doc().FileDirty());

    app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
    app.Doc().SetDirty(true);
    // After Save As the new file is the script's file: a plain save goes there, and the old one
    // keeps its first contents.
    ASSERT_TRUE(window->SaveOBXDocument());
    EXPECT_NE(FileText(copy).find("EXTRA NAME"), std::string::npos);
    EXPECT_EQ(FileText(script), kFixture);

    // The file's folder gone from under it: the save fails, the file as it was stays and so does the mark.
    const std::string saved = FileText(copy);
    // The closing slash is cut off so that "-moved" extends the folder's own name instead of
    // naming something inside it.
    const std::string place = folder.Path().substr(0, folder.Path().size() - 1);
    ASSERT_EQ(std::rename(place.c_str(), (place + "-moved").c_str()), 0);
    app.Doc().SetDirty(true);
    user.Then(Kind::Alert, OBAnswer::kCancel);
    EXPECT_FALSE(window->SaveOBXDocument());
    EXPECT_EQ(user.LastAsked().mOKText, "Save As...");
    EXPECT_TRUE(app.Doc().FileDirty());
    EXPECT_EQ(FileText(place + "-moved/Ep2.obx"), saved);
    // The folder gets its name back, so that its path is valid again when the test ends.
    ASSERT_EQ(std::rename((place + "-moved").c_str(), place.c_str()), 0);
}

TEST_F(DocumentRoadTest, ASaveOverAnotherProgramsSaveAsksAndDoesWhatTheUserChose)
{
    // The word processor's saves meanwhile: each a line of hers longer, so that no two versions look alike.
    const auto theirs = [](const std::string& line) {
        std::string text = kFixture;
        text.replace(text.find("<Text>Hi.</Text>"), 16, "<Text>" + line + "</Text>");
        return text;
    };
    // The order matters: the document gets a change of its own first, then the file changes
    // beneath it, so each save below meets both.
    const auto tagAndLetHerSave = [&](const std::string& line) {
        app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
        app.Doc().SetDirty(true);
        folder.Write("Breakdown.obx", theirs(line));
    };
    const auto hasExtra = [&] { return app.Doc().ZAZElementList.GetElementIDByText("EXTRA NAME") != -1; };
    OpenThroughTheChooser(script);

    tagAndLetHerSave("Hi there.");
    // The first alert offers another name (OK), overwriting (Other) or Cancel. Cancel leads to a
    // second alert, where OK reloads the file and Cancel leaves everything as it is. Here both are
    // cancelled.
    user.Then(Kind::Alert, OBAnswer::kCancel).Then(Kind::Alert, OBAnswer::kCancel);
    EXPECT_FALSE(window->SaveOBXDocument());
    EXPECT_EQ(user.Asked().at(user.Asked().size() - 2).mMessage.find("Breakdown.obx has been changed by someone else"),
              0u);
    EXPECT_EQ(FileText(script), theirs("Hi there.")) << "cancelled: nothing written";
    EXPECT_TRUE(app.Doc().FileDirty());

    user.Then(Kind::Alert, OBAnswer::kCancel).Then(Kind::Alert, OBAnswer::kOK);
    // False, because nothing was written, even though the script and the file agree again.
    EXPECT_FALSE(window->SaveOBXDocument()) << "reloaded, not saved";
    EXPECT_EQ(FileText(script), theirs("Hi there."));
    EXPECT_FALSE(hasExtra()) << "the tagging since the last save is dropped";
    EXPECT_EQ(app.Doc().ParagraphList.List().at(3)->GetText(), "Hi there.");

    tagAndLetHerSave("Hi there, Ann.");
    // Overwriting is a choice between whole files: the extra name goes in and her latest line is
    // lost, since nothing is merged.
    user.Then(Kind::Alert, OBAnswer::kOther);
    EXPECT_TRUE(window->SaveOBXDocument());
    EXPECT_NE(FileText(script).find("EXTRA NAME"), std::string::npos) << "overwritten";
    EXPECT_EQ(FileText(script).find("Hi there, Ann."), std::string::npos);
    app.Doc().SetDirty(true);
    // No answer is queued, because none may be needed: after its own save the window must compare
    // with the file as it has just written it.
    EXPECT_TRUE(window->SaveOBXDocument()) << "its own save is no one else's: nothing asked";

    tagAndLetHerSave("Hi there, Ann, again.");
    // OK leads on to the Save As chooser. The save as a whole succeeds, under the new name, and
    // the window now belongs to that file.
    user.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, Chosen(folder.Path() + "Mine"));
    EXPECT_TRUE(window->SaveOBXDocument());
    EXPECT_EQ(FileText(script), theirs("Hi there, Ann, again.")) << "hers kept";
    EXPECT_NE(FileText(folder.Path() + "Mine.obx").find("EXTRA NAME"), std::string::npos);
    EXPECT_EQ(window->Title(), "Mine.obx");
}

TEST_F(DocumentRoadTest, WhatSomeoneElsePutAtTheScriptsNameIsToldAndOnlyAFileIsSavedOver)
{
    // Each case starts from a freshly opened script, then puts something else at its path before
    // the save. The case itself says whether a save may succeed there and what must be found
    // afterwards.
    for (const NameOccupantCase& c : NameOccupantCases(script)) {
        OpenThroughTheChooser(script);
        app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
        app.Doc().SetDirty(true);
        c.put();
        // Overwrite wherever it is offered, or whatever the third answer does.
        user.Then(Kind::Alert, c.IsDevice() ? OBAnswer::kCancel : OBAnswer::kOther);
        EXPECT_EQ(window->SaveOBXDocument(), c.takesASave) << c.what;
        const OBQuestion& question = user.LastAsked();
        // The sentence about the occupant appears only when the case has one to name: "a folder"
        // would give "  It is now a folder.", and an empty text gives nothing.
        const std::string said = c.said.empty() ? "" : "  It is now " + c.said + ".";
        EXPECT_EQ(question.mMessage.find("Breakdown.obx has been changed by someone else since it was opened or last "
                                         "saved." + said + "  "),
                  0u)
            << question.mMessage;
        EXPECT_EQ(question.mOKText, "Save As...") << c.what;
        // Overwrite is offered only where a save can succeed; otherwise the button has no text.
        EXPECT_EQ(question.mOtherText, c.takesASave ? "Overwrite" : "") << c.what;
        // status() follows a link and is_symlink() does not. Together they show that a link is
        // still a link after the save and that what it leads to has the expected type.
        EXPECT_EQ(std::filesystem::status(script).type(), c.reached) << c.what;
        EXPECT_EQ(std::filesystem::is_symlink(script), c.IsLink()) << c.what;
        EXPECT_EQ(app.Doc().FileDirty(), !c.takesASave) << c.what;
        if (c.IsLink() && c.takesASave) {
            // Saving over a link writes into the file it points to, so the new name is looked for
            // there.
            EXPECT_NE(FileText(OtherFileBeside(script)).find("EXTRA NAME"), std::string::npos);
        }
        // Cleared so that closing asks nothing, also after the cases where the save was refused.
        // The occupant has to go before the fixture is written back, or the write would meet the
        // link or device instead of making a plain file.
        app.Doc().SetDirty(false);
        ASSERT_TRUE(window->CloseFile());
        RemoveNameOccupant(script);
        folder.Write("Breakdown.obx", kFixture);
    }
}

TEST_F(DocumentRoadTest, AScriptsFolderThatTakesNoNewFileIsToldAtOpenAndSaveOffersAnotherName)
{
    const std::string locked = folder.Path() + "locked";
    const std::string inside = folder.Write("locked/Breakdown.obx", kFixture);
    // Opened while the folder can still be written, so the save is the first to meet the lock.
    // Mode 0555 takes away the right to create files there; since such permissions do not bind
    // root, the test needs an ordinary user.
    OpenThroughTheChooser(inside);
    app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
    app.Doc().SetDirty(true);
    ::chmod(locked.c_str(), 0555);
    user.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, Chosen(folder.Path() + "Mine"));
    EXPECT_TRUE(window->SaveOBXDocument());
    EXPECT_EQ(user.Asked().at(user.Asked().size() - 2).mMessage,
              "Breakdown.obx is in a folder that cannot be written.  Save your version under another name?");
    // The locked copy is unchanged, and the whole tagging is in the file under the new name.
    EXPECT_EQ(FileText(inside), kFixture);
    EXPECT_NE(FileText(folder.Path() + "Mine.obx").find("EXTRA NAME"), std::string::npos);
    EXPECT_EQ(window->Title(), "Mine.obx");

    // Without this the next open would ask about saving before it came to the chooser's file.
    app.Doc().SetDirty(false);
    user.Then(Kind::ChooseFiles, Chosen(inside)).Then(Kind::Alert, OBAnswer::kOK);
    window->OpenOBXDocument();
    // At the open it is only a notice: the script is shown all the same, and the wording says
    // where its tagging can go.
    EXPECT_EQ(user.LastAsked().mMessage,
              "Breakdown.obx is in a folder that cannot be written.  Your tagging can be saved only under another "
              "name.");
    EXPECT_EQ(window->Title(), "Breakdown.obx");
}

TEST_F(DocumentRoadTest, AFailedWriteSaysWhyAndOffersAnotherName)
{
    OpenThroughTheChooser(script);
    app.Doc().ZAZElementList.AddElementUnique(0, "EXTRA NAME");
    app.Doc().SetDirty(true);
    // The folder "Missing" does not exist, so the first name fails. OK in the alert returns to the
    // chooser, and the second name succeeds, which makes the one call to SaveOBXDocumentAs()
    // return true.
    user.Then(Kind::SaveAs, Chosen(folder.Path() + "Missing/Mine"))
        .Then(Kind::Alert, OBAnswer::kOK)
        .Then(Kind::SaveAs, Chosen(folder.Path() + "Mine"));
    EXPECT_TRUE(window->SaveOBXDocumentAs());
    // The questions ran chooser, alert, chooser, so the alert is the last but one.
    const OBQuestion& failure = user.Asked().at(user.Asked().size() - 2);
    EXPECT_EQ(failure.mMessage, "Unable to create temp file.  File not saved.");
    EXPECT_EQ(failure.mExplanation, "Mine.obx cannot be written: no such file or directory.");
    EXPECT_EQ(failure.mOKText, "Save As...");
    EXPECT_NE(FileText(folder.Path() + "Mine.obx").find("EXTRA NAME"), std::string::npos);
    EXPECT_EQ(window->Title(), "Mine.obx");
    EXPECT_FALSE(app.Doc().FileDirty());
}

TEST_F(DocumentRoadTest, ImportShowsTheTagDocumentsTagsWithoutSearchingActionText)
{
    OpenThroughTheChooser(script);
    // LAMP occurs in the script's action text, so a search there would tag it. It goes into the
    // tag document as an element without tags, and must still have none after the import.
    app.Doc().ZAZElementList.AddElementUnique(0, "LAMP");
    // Formats of another layout, as an older program's tag document holds them.
    for (const auto& format : app.Doc().ScriptElementList.List()) {
        format->SetMargins(3, 8);
        format->SetParagraphType(format->GetParagraphType() + 1);
    }
    TagFileIO writer(app.Progress(), app.TagFileType);
    ASSERT_TRUE(writer.Save(FolderItem(folder.Path() + "Breakdown.tag"), app.Doc()));
    // The changes live on only in the tag document. The script closes unsaved, and its file
    // remains the untagged fixture.
    app.Doc().SetDirty(false);
    ASSERT_TRUE(window->CloseFile());

    // With cue tagging off, the script reopens without tags and unmodified, so every tag seen
    // later must come from the import.
    app.Prefs().AutoTagChars = 0;
    OpenThroughTheChooser(script);
    ASSERT_TRUE(Tags().empty());
    ASSERT_FALSE(app.Doc().FileDirty());
    // Layout and field widths are recorded before the import, because the tag document holds the
    // altered margins and types. If the import took over its formats, the comparisons at the end
    // would fail.
    const std::vector<std::vector<std::int32_t>> layout = Layout();
    const std::vector<int> widths = FieldWidths();
    user.Then(Kind::ChooseFiles, Chosen(folder.Path() + "Breakdown.tag"));
    // The first attempt is refused at the warning, which comes after the chooser and before
    // anything is replaced.
    user.Then(Kind::Alert, OBAnswer::kCancel);
    window->ImportTagFile();
    EXPECT_EQ(user.Asked().at(user.Asked().size() - 2).mTitle, "Select a Quendar file");
    EXPECT_EQ(user.Asked().at(user.Asked().size() - 2).mFolder + "/", folder.Path());
    EXPECT_EQ(user.LastAsked().mMessage,
              "Importing Breakdown.tag replaces every category, element and tag of this script with those of the tag "
              "document.  Import it?")
        << "asked even of the tag document made from this script";
    EXPECT_TRUE(Tags().empty()) << "cancelled before anything was replaced";
    EXPECT_FALSE(app.Doc().FileDirty());

    user.Then(Kind::ChooseFiles, Chosen(folder.Path() + "Breakdown.tag"));
    user.Then(Kind::Alert, OBAnswer::kOK);
    window->ImportTagFile();
    // Both of ANN's tags come from the tag document, where they were written before the script was
    // closed.
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"ANN", 1, 0, 0, 3}, {"ANN", 6, 5, 0, 3}})) << "LAMP is in action text";
    ASSERT_EQ(Named<ElementControlGroup>("ECG").ElementLB().ListCount(), 1);
    EXPECT_TRUE(app.Doc().FileDirty()) << "an import is a change to keep";
    EXPECT_EQ(Layout(), layout) << "the paragraphs keep their types and margins";
    EXPECT_EQ(FieldWidths(), widths);
}

TEST_F(DocumentRoadTest, ATagDocumentReadWholeIsShownWithoutSearchingActionText)
{
    OpenThroughTheChooser(script);
    app.Doc().ZAZElementList.AddElementUnique(0, "LAMP");
    TagFileIO writer(app.Progress(), app.TagFileType);
    const FolderItem tags(folder.Path() + "Breakdown.tag");
    ASSERT_TRUE(writer.Save(tags, app.Doc()));
    app.Doc().SetDirty(false);
    ASSERT_TRUE(window->CloseFile());

    // Here the tag document is opened by itself with no script behind it, so the paragraphs and
    // scenes come from it as well as the tags.
    window->ReadQuendarFile(tags);
    EXPECT_EQ(window->Title(), "Breakdown.tag");
    EXPECT_EQ(Scenes().ListCount(), 3);
    EXPECT_EQ(Row(2)[0], "00000005");
    EXPECT_EQ(Tags(), (std::vector<Tag>{{"ANN", 1, 0, 0, 3}, {"ANN", 6, 5, 0, 3}})) << "LAMP is in action text";
    EXPECT_EQ(Named<CategoryControlGroup>("CCG").ZAZCategoryLB().ListCount(), 21);
}

TEST_F(DocumentRoadTest, ACancelledExportWritesNothing)
{
    OpenThroughTheChooser(script);
    // Cancelling the chooser must end the export before a file appears under the script's name in
    // its folder.
    user.Then(Kind::SaveAs, OBAnswer::kCancel);
    window->ExportToZAZ(app.Doc());
    EXPECT_EQ(app.SE, nullptr);
    EXPECT_FALSE(FolderItem(folder.Path() + "Breakdown.sex").Exists());
}

class AutosaveTest : public DocumentRoadTest {
protected:
    // Here saves are only counted. The window's counter includes attempts that fail, and a
    // successful one clears the modified mark.
    AutosaveTest() { window->savesToDisk = false; }

    // Moves the hand-set clock and then runs the loop, so that timers now due fire at once. No
    // real time passes, and five minutes cost nothing.
    void Advance(OBClock::Time by)
    {
        clock.Advance(by);
        RunLoop::Instance().RunUntilIdle();
    }
    // Type 1 saves by the timer, type 0 at a change of scene. The values reach the timer only
    // through PreferencesTrigger().
    void Every(std::int32_t milliseconds)
    {
        app.Prefs().Autosave = 1;
        app.Prefs().AutosaveType = 1;
        app.Prefs().AutosaveInterval = milliseconds;
        window->PreferencesTrigger();
    }

    // The clock is declared before its substitute, which refers to it: members are built in this
    // order and destroyed in reverse, so the clock outlives its use.
    OBHandClock clock;
    StClockSubstitute substitute{clock};
};

TEST_F(AutosaveTest, TheTimerWritesAModifiedScriptEachTickUnlessHeld)
{
    Every(300000);
    EXPECT_EQ(app.AutosaveTimer().GetPeriod(), 300000);
    EXPECT_EQ(app.AutosaveTimer().GetMode(), Timer::Mode::Multiple);

    app.Doc().SetDirty(true);
    Advance(300000ms);
    EXPECT_EQ(window->saves, 1);
    Advance(300000ms);
    EXPECT_EQ(window->saves, 1) << "not modified";
    // The script is modified while the hold is in place. The tick inside the block passes without
    // a save and the mark stays, so the first tick after the hold ends makes the second save.
    app.Doc().SetDirty(true);
    {
        AutosaveHold dialog(app.AutosaveTimer());
        Advance(300000ms);
        EXPECT_EQ(window->saves, 1) << "a dialog is up";
    }
    Advance(300000ms);
    EXPECT_EQ(window->saves, 2);

    // The display leaves a dialog's hold to the dialog.
    {
        AutosaveHold dialog(app.AutosaveTimer());
        // Displaying a document must not release a hold that it did not set, so autosaving is
        // still inhibited here and is freed only at the end of the block.
        window->DisplayDocument(false);
        EXPECT_TRUE(app.AutosaveTimer().InhibitAutosave());
    }
    EXPECT_FALSE(app.AutosaveTimer().InhibitAutosave());

    app.Prefs().Autosave = 0;
    window->PreferencesTrigger();
    EXPECT_EQ(app.AutosaveTimer().GetMode(), Timer::Mode::Off);
}

TEST_F(AutosaveTest, AShortPeriodTicksOnceThenEveryMinuteAndAFailedSaveWaitsForOneByHand)
{
    // An interval of 0 lets the first tick come after a single millisecond; from then on the
    // period is 60000.
    Every(0);
    app.Doc().SetDirty(true);
    // The count runs: the first tick tries and fails, 1; the next minute is skipped, still 1; the
    // save by hand succeeds, 2; the following tick saves again, 3. A successful save by hand is
    // what lets the timer resume.
    window->saveSucceeds = false;
    Advance(1ms);
    EXPECT_EQ(window->saves, 1);
    EXPECT_EQ(app.AutosaveTimer().GetPeriod(), 60000);
    Advance(60000ms);
    EXPECT_EQ(window->saves, 1) << "the failure was told once";
    window->saveSucceeds = true;
    EXPECT_TRUE(window->SaveOBXDocument());
    app.Doc().SetDirty(true);
    Advance(60000ms);
    EXPECT_EQ(window->saves, 3);
}

TEST_F(AutosaveTest, OnSceneChangeOnlyTheDisplaysAfterSaveAsAndASystemOpenSave)
{
    app.Prefs().Autosave = 1;
    app.Prefs().AutosaveType = 0;
    OpenThroughTheChooser(script);
    // Opening chooses the first row and tags the cast, so the script is modified and a scene is
    // shown, yet this must not count as the user's change of scene.
    EXPECT_EQ(window->saves, 0) << "after Open";
    ASSERT_TRUE(app.Doc().FileDirty());
    Scenes().SetListIndex(2);
    EXPECT_EQ(window->saves, 1) << "the user's change of scene";
    app.Doc().SetDirty(false);

    // Save As has to write a real file here. The display that follows finds an unmodified script,
    // so it adds nothing to the count.
    window->savesToDisk = true;
    user.Then(Kind::SaveAs, Chosen(folder.Path() + "Ep2.obx"));
    ASSERT_TRUE(window->SaveOBXDocumentAs());
    EXPECT_EQ(window->saves, 1) << "after Save As, unmodified";
    window->savesToDisk = false;

    ASSERT_TRUE(window->CloseFile());
    // The fixture at this path is still untagged, since Save As wrote elsewhere. Opening it adds
    // tags, and the display after a system open saves them, unlike the one after the chooser
    // above.
    window->OpenDroppedFile(FolderItem(script));
    EXPECT_EQ(window->saves, 2) << "after a system open, modified";
}

} // namespace document_road
