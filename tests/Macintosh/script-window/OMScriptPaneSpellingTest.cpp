// Spelling in a script panel as the user meets it: a right click in the script pane, sent as the window system sends
// it, offers the items for the problem under the mouse, and the item chosen acts on that word.
#include "Macintosh/script-window/OMScriptView.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Macintosh/ScriptPanelWindow.h"
#include "tests/Macintosh/script-window/ScriptWindowEnvironment.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the context menu from a right click to its effect. A fake engine names the problem words,
// the click goes to the panel's widget as a Qt event, and the menu chooser stands in for the user:
// it notes the commands offered in mShown and picks the one in mChoose.
class OMScriptPaneSpellingTest : public ScriptWindowEnvironment {
protected:
    void SetUp() override
    {
        ScriptWindowEnvironment::SetUp();
        mEngine = std::make_unique<FakeSpellingEngine>();
        // The engine goes by the word alone: it reports these two words as problems, each with its
        // kind.
        mEngine->problems = {{"wrng", kMisspelledWord}, {"softly", kCapitalization}};
        mEngine->suggestions = {"wing", "wrong"};
        mDocument = OMSPDocument::Make(&mApp, {});
        // Hidden so that the panel window made next is the one on show over the same document.
        mDocument->GetSPWindow()->Hide();
        mWindow = ScriptPanelWindow::Make(*mDocument, Rect{60, 40, 760, 800});
        SetContextualMenuChooser([this](MenuRef menu) {
            // Each menu replaces the list of the one before, so mShown is about the latest click.
            mShown.clear();
            for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
                MenuCommand command = 0;
                GetMenuItemCommandID(menu, index, &command);
                mShown.push_back(static_cast<int>(command));
            }
            return ItemOf(mChoose);
        });
    }
    void TearDown() override
    {
        // The chooser captures this fixture, so it is removed first. The panel goes before the
        // document whose text it shows, and the engine outlasts both.
        SetContextualMenuChooser({});
        mWindow.reset();
        mDocument->Close();
        RunLoop::Instance().RunUntilIdle();
        mEngine.reset();
        ScriptWindowEnvironment::TearDown();
    }

    OMScriptDisplay& Pane() const { return dynamic_cast<OMScriptDisplay&>(*mWindow->View().GetTextPane()); }
    OBSPText& Text() const { return *mDocument->GetSPDocument()->GetSPText(); }
    std::string All() const { return Text().GetText(gDocumentRangeSpec, false, false); }
    std::int32_t Find(const std::string& word) const { return static_cast<std::int32_t>(All().find(word)); }
    // The menu's item with the command; 0, nothing chosen, when it has none.
    MenuItemIndex ItemOf(int command) const
    {
        // Menu items are numbered from 1, hence the index + 1.
        for (std::size_t index = 0; index < mShown.size(); ++index)
            if (mShown[index] == command)
                return static_cast<MenuItemIndex>(index + 1);
        return 0;
    }
    void RightClickAt(std::int32_t offset)
    {
        QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
        // The point is moved 1 right and 2 down from the caret's corner, so that it falls inside
        // the line and on the character after the offset.
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        const OBGenericPoint<int> port = Pane().LocalToPort({caret.Left() + 1, caret.Top() + 2});
        // The widget may be taller than the window's content, and the port's coordinates begin at
        // the content. The difference is added: a widget 20 pixels taller than the frame moves the
        // point down by 20.
        const QPoint at(port.mX, port.mY + widget->height() - mWindow->GetFrame().Height());
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    // The spelling items come last but for the help item and its line, which end every menu.
    bool ShowsSpellingItems(const std::vector<int>& commands) const
    {
        // A copy is trimmed, as ItemOf and later checks need the full list. Then the two lists are
        // compared from their ends: 0, 61558, 0, 1750 loses its last two entries and so ends in 0,
        // 61558.
        std::vector<int> shown = mShown;
        if (shown.size() >= 2 && shown.back() == 1750)
            shown.resize(shown.size() - 2);
        return shown.size() >= commands.size() && std::equal(commands.rbegin(), commands.rend(), shown.rbegin());
    }

    ScriptedResponder mResponder;
    LApplication mApp;
    std::unique_ptr<FakeSpellingEngine> mEngine;
    OMSPDocument* mDocument = nullptr;
    std::unique_ptr<ScriptPanelWindow> mWindow;
    std::vector<int> mShown;
    // The command to pick from the next menu; set it before the click, as the menu is answered
    // during it.
    int mChoose = 0;
};

} // namespace

TEST_F(OMScriptPaneSpellingTest, ASuggestionChosenFromTheRightClickReplacesTheWordInOneUndoStep)
{
    SetScriptParagraphs(Text().Script(), {{OBElement::kAction, "Bob sees a wrng bird."}});
    const std::string before = All();
    // The suggestions are offered as 1250 and 1251, in the engine's order, so this picks the
    // second, "wrong".
    mChoose = 1251;
    // Two characters in, so that the click is within the word and not at its edge.
    RightClickAt(Find("wrng") + 2);
    EXPECT_TRUE(ShowsSpellingItems({0, 10000, 10001, 10003, 0, 1250, 1251}));
    EXPECT_EQ(All(), "Bob sees a wrong bird.");

    // A single undo has to bring back the old word, so taking it out and putting in the new one
    // must be one step.
    Text().GetUndoMgr()->Undo();
    EXPECT_EQ(All(), before);
}

TEST_F(OMScriptPaneSpellingTest, AParentheticalMayOpenSmallButAnActionMayNot)
{
    EXPECT_NE(dynamic_cast<OBIgnoreUncapInParentheticals*>(Pane().NewIgnoreUncapPolicy().get()), nullptr);
    SetScriptParagraphs(Text().Script(), {{OBElement::kCharacter, "BOB"},
                                          {OBElement::kParenthetical, "softly"},
                                          {OBElement::kAction, "He sings. softly"}});
    // The first "softly" is the parenthetical and the last is in the action. The engine reports
    // the word in the same way for both, so the difference between the two menus comes from the
    // pane's policy, which lets a parenthetical start with a small letter.
    RightClickAt(Find("softly") + 2);
    EXPECT_TRUE(ShowsSpellingItems({0, 61558}));
    RightClickAt(static_cast<std::int32_t>(All().rfind("softly")) + 2);
    EXPECT_TRUE(ShowsSpellingItems({0, 10000, 10004}));
}

TEST_F(OMScriptPaneSpellingTest, WithoutASpellingEngineTheOnlyItemSaysSpellingIsUnavailable)
{
    // Taken away after the panel was made, so the pane has to notice at the time of the click that
    // there is no engine.
    mEngine.reset();
    SetScriptParagraphs(Text().Script(), {{OBElement::kAction, "Bob sees a wrng bird."}});
    RightClickAt(Find("wrng") + 2);
    EXPECT_TRUE(ShowsSpellingItems({0, 61558}));
    EXPECT_EQ(Pane().BuildContextMenu(Text()).back().text,
              OBStringResource(OBSpellCheckedTextPane::kUnavailableString).GetString());
}
