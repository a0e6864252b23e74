// The main window over a small script, its dialogs bound: scene keys 0 to 15 hold "lamp", with the lists read
// back as tags, links and texts, and the modal dialogs answered in order.
#pragma once

#include "tests/tagging/dialogs/DialogAnswers.h"
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/toolbox/RunLoop.h"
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

// Sets up the main window over a script of 44 paragraphs and gives tests the means to act on it
// and read it back. The constructor starts the application, binds the dialogs and loads the
// script, so a test begins with the script displayed. Tests then select text or click rows and
// buttons at positions computed from the widgets' own layout, having first queued in answers what
// each modal dialog is to be told. Afterwards the document's lists are read back with IDs turned
// into names, so they can be compared with plain literals.
constexpr int kHeadingCode = 1;
constexpr int kActionCode = 2;

// Scene keys 0, 3, 6, 9, 12 and 15 hold "lamp" (0 in "A lamp stands by the door."); scene 42 does not.
const std::vector<int> kLampScenes = {0, 3, 6, 9, 12, 15};
constexpr int kLastScene = 42;

// One tagged stretch of text. Start and length count characters within the paragraph, and the
// fields' order is that of the brace lists in the tests.
struct Tag {
    std::string element;
    std::string category;
    std::int32_t scene, paragraph, start, length;
    bool operator==(const Tag&) const = default;
};

// Lets a failed comparison print readable values: "lamp/Props in 0 at 1:2+4" is four characters
// from position 2 of paragraph 1.
inline std::ostream& operator<<(std::ostream& out, const Tag& tag)
{
    return out << tag.element << "/" << tag.category << " in " << tag.scene << " at " << tag.paragraph << ":"
               << tag.start << "+" << tag.length;
}

// An element's presence in a scene, which needs no marked text: an element added without a
// selection gives a Link but no Tag.
struct Link {
    std::string element;
    std::string category;
    std::int32_t scene;
    bool operator==(const Link&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Link& link)
{
    return out << link.element << "/" << link.category << " in " << link.scene;
}

class TaggingDialogsTest : public MainWindowTest {
protected:
    TaggingDialogsTest()
    {
        // Start goes first, since both calls after it reach through window. The dialogs are bound
        // before the script is shown.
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
            // The key is the running count, and the printed number is one more, so key 42 is
            // numbered "43".
            document.ParagraphList.AddParagraph(std::to_string(id + 1), "1", "1/8", id, code, text);
            ++id;
        };
        // Each round adds three paragraphs, which is what makes the heading keys 0, 3, 6 and so
        // on. The values in kLampScenes only go into the text, so a change to the paragraphs per
        // scene must be matched there.
        for (int scene : kLampScenes) {
            add(kHeadingCode, "INT. ROOM " + std::to_string(scene) + " - DAY");
            // "lamp" starts at position 2 in scene 0 and at 4 in the others, so the tests can tell
            // a position found anew from one carried over.
            add(kActionCode, scene == 0 ? "A lamp stands by the door." : "The lamp is on.");
            add(kActionCode, "Rain.");
        }
        // Keys 18 to 41 are filled with text of scene 15, so the next heading gets key 42 exactly.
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
        // The first row of that name is returned, which matters where a test adds a second
        // category called the same; -1 if there is none.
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
        // A cursor of its own is moved, so the field's selection stays as it was. The point is in
        // the viewport's coordinates, where the clicks are sent.
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        return Edit(field).cursorRect(cursor).center();
    }
    static QColor ColourAt(const ScriptEditField& field, int position)
    {
        QTextCursor cursor(Edit(field).document());
        cursor.setPosition(position);
        // A cursor's format is that of the character before it, so it is moved one past the
        // position to read the character there. The position must lie before the end of the text.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat().foreground().color();
    }
    static QPoint RowCentre(const Listbox& list, int row, int column)
    {
        const std::vector<int> cell = list.CellBounds(row, column);
        // The bounds are left, top, width and height: 0, 20, 100, 18 gives the point 50, 29.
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
        // The scene shown must have "lamp" in its first action; otherwise nothing is found and the
        // start becomes -1.
        field.SetSelStart(static_cast<int>(text.find("lamp")));
        field.SetSelLength(4);
    }
    void ClickInsideTheSelection()
    {
        ScriptEditField& field = Field(1);
        // One position past the start lies within the selection; the start itself is its edge.
        QTest::mouseClick(Edit(field).viewport(), Qt::LeftButton, {}, PointAt(field, field.SelStart() + 1));
        RunLoop::Instance().RunUntilIdle();
    }
    // The selection tagged as the category, as the add-element dialog hands it over.
    void TagLampAs(const std::string& category)
    {
        SelectLamp();
        // AddElementToList is given only the category and so takes the element's text from the
        // current selection, which has to be set first.
        app.CurrentSelection().SetElementText("lamp");
        window->AddElementToList(category);
        RunLoop::Instance().RunUntilIdle();
    }

    std::vector<Tag> Tags() const
    {
        std::vector<Tag> tags;
        const Document& document = app.Doc();
        // Tags come in the order they were made. The IDs of each must still name an element and a
        // category, as both are dereferenced.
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

    // Being a member of this class it is destroyed before the base's members, so its timer is gone
    // before they are.
    DialogAnswers answers;
};

} // namespace tagging_dialogs
