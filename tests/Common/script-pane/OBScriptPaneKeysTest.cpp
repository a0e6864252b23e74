/*
 * Presses Tab, Return and space in a script and compares the paragraphs, their element types and
 * the handled answer with what is expected. One table of cases drives two routes, through the
 * pane's key handler factory and straight into the text, so that both must change the script
 * alike. After each case one undo has to bring back the starting paragraphs. The remaining tests
 * cover what the table leaves out: paragraph starts, a missing element, a locked script and the
 * space key.
 */
#include "tests/Common/TextPaneFixture.h"

#include "Common/script-pane/OBScriptPaneKeyHandlerFactory.h"
#include "Common/script-pane/OBTextKeyEvent.h"

namespace {

class OBScriptPaneKeysTest : public TextPaneFixture {
protected:
    void SetUp() override
    {
        TextPaneFixture::SetUp();
        // The pane must exist before it can take the factory, so this follows the base set-up; the
        // pane then owns the factory.
        mPane->SetKeyHandlerFactory(
            std::make_unique<OBScriptPaneKeyHandlerFactory>(Text(), std::make_unique<OMNavigationKeyHandlerFactory>()));
    }
};

// One key press and its outcome. The handled flag is the pane's answer and is independent of a
// change: Tab in mid-action is handled yet alters nothing, while Tab in mid-dialogue is not
// handled at all.
struct KeyCase {
    const char* name;
    std::vector<ScriptParagraph> before;
    std::int32_t caret;
    std::int32_t key;
    Modifiers modifiers;
    bool handled;
    std::vector<ScriptParagraph> after;
};

constexpr std::int32_t kCue = OBElement::kCharacter;
constexpr std::int32_t kParenthetical = OBElement::kParenthetical;
constexpr std::int32_t kDialogue = OBElement::kDialogue;
constexpr std::int32_t kTransition = OBElement::kTransition;

// Carets are offsets in the whole script. In "JOHN" followed by "()", the cue and its break take 0
// to 5, so caret 6 stands between the brackets; in "(beat)" caret 5 stands just before the closing
// one.
const std::vector<KeyCase> kTabCases = {
    {"Tab in an empty action makes it a cue", {{kAction, ""}}, 0, OBKey::kTab, {}, true, {{kCue, ""}}},
    {"Shift+Tab in an empty action makes it a heading", {{kAction, ""}}, 0, OBKey::kTab, kShift, true,
     {{kHeading, ""}}},
    {"Tab at the end of a cue adds a parenthetical", {{kCue, "JOHN"}}, 4, OBKey::kTab, {}, true,
     {{kCue, "JOHN"}, {kParenthetical, "()"}}},
    {"Tab before the bracket of a parenthetical adds dialogue after the line", {{kParenthetical, "(beat)"}}, 5,
     OBKey::kTab, {}, true, {{kParenthetical, "(beat)"}, {kDialogue, ""}}},
    {"Tab in an empty parenthetical makes it dialogue", {{kCue, "JOHN"}, {kParenthetical, "()"}}, 6, OBKey::kTab, {},
     true, {{kCue, "JOHN"}, {kDialogue, ""}}},
    {"Tab in mid-dialogue is left unhandled", {{kDialogue, "Hello there"}}, 3, OBKey::kTab, {}, false,
     {{kDialogue, "Hello there"}}},
    {"Tab in mid-action is handled and changes nothing", {{kAction, "He runs"}}, 3, OBKey::kTab, {}, true,
     {{kAction, "He runs"}}},
    {"Shift+Tab in mid-action is left unhandled", {{kAction, "He runs"}}, 3, OBKey::kTab, kShift, false,
     {{kAction, "He runs"}}},
    {"Command+Tab is handled and changes nothing", {{kAction, ""}}, 0, OBKey::kTab, kCommand, true, {{kAction, ""}}},
    {"Return in mid-cue is left unhandled", {{kCue, "JOHN"}}, 2, OBKey::kEnter, {}, false, {{kCue, "JOHN"}}},
    {"Return in mid-parenthetical is left unhandled", {{kParenthetical, "(beat)"}}, 3, OBKey::kEnter, {}, false,
     {{kParenthetical, "(beat)"}}},
    {"Return in mid-transition is left unhandled", {{kTransition, "CUT TO:"}}, 3, OBKey::kEnter, {}, false,
     {{kTransition, "CUT TO:"}}},
    {"Return in mid-heading is left unhandled", {{kHeading, "INT. HOUSE"}}, 3, OBKey::kEnter, {}, false,
     {{kHeading, "INT. HOUSE"}}},
};

TEST_F(OBScriptPaneKeysTest, TabAndReturnFollowTheElementRulesAndUndoInOneStep)
{
    for (const KeyCase& test : kTabCases) {
        Fill(test.before);
        Caret(test.caret);
        EXPECT_EQ(PressInPane(test.key, test.modifiers), test.handled) << test.name;
        EXPECT_EQ(Paragraphs(), test.after) << test.name;
        // Cases that change nothing may have no step to undo, hence the check. Where there is one,
        // a single call must suffice, even if Tab both added a paragraph and set its element.
        if (mUndo.CanUndo())
            mUndo.Undo();
        EXPECT_EQ(Paragraphs(), test.before) << test.name << ", undone";
    }
}

// A Tab the text takes itself, without the pane (a key replayed in a collaboration), changes the script as the pane's
// Tab does, and where the pane leaves it alone it types no tab character either.
TEST_F(OBScriptPaneKeysTest, TheTextTakesTabAsThePaneDoes)
{
    for (const KeyCase& test : kTabCases) {
        // The Return rows describe a pane that stands aside, not what the text itself does with
        // Return, so they say nothing about this route.
        if (test.key != OBKey::kTab)
            continue;
        Fill(test.before);
        Caret(test.caret);
        OBKeyEvent event = KeyWith(test.key, test.modifiers);
        Text().HandleKey(event);
        EXPECT_EQ(Paragraphs(), test.after) << test.name;
        if (mUndo.CanUndo())
            mUndo.Undo();
        EXPECT_EQ(Paragraphs(), test.before) << test.name << ", undone";
    }
}

TEST_F(OBScriptPaneKeysTest, ReturnAtAParagraphStartOrInAnEmptyParentheticalGoesToTheText)
{
    Fill({{kCue, "JOHN"}});
    Caret(0);
    // Unlike the mid-cue row of the table, Return at the start is taken and leaves two paragraphs.
    EXPECT_TRUE(PressInPane(OBKey::kEnter));
    EXPECT_EQ(Paragraphs().size(), 2u);
    for (const char* empty : {"()", "("}) {
        Fill({{kCue, "JOHN"}, {kParenthetical, empty}});
        Caret(6);
        // The event is built by hand and the factory asked directly, which gives its answer
        // without the key changing the script. Caret 6 is just after the opening bracket, with or
        // without a closing one.
        const OBTextKeyEvent event(KeyWith(OBKey::kEnter, {}), Text(), Text().FindElementAt(gSelectionRangeSpec));
        EXPECT_FALSE(OBScriptPaneKeyHandlerFactory(Text(), std::make_unique<OMNavigationKeyHandlerFactory>())
                         .LeavesKeyUnhandled(event))
            << empty;
    }
}

TEST_F(OBScriptPaneKeysTest, TabWithoutItsTargetElementAddsNoParagraph)
{
    // Tab at the end of a cue would add a parenthetical, but this list of names has none; the key
    // still counts as handled.
    SetElementNames({"Action", "Character", "Dialogue"});
    Fill({{kCue, "JOHN"}});
    Caret(4);
    EXPECT_TRUE(PressInPane(OBKey::kTab));
    EXPECT_EQ(All(), "JOHN");
}

TEST_F(OBScriptPaneKeysTest, ALockedScriptTakesTabAndStaysAsItIs)
{
    Fill({{kAction, ""}});
    int locked = 0;
    // A pointer that is not null locks the text; here the address of a local serves.
    Text().SetDocumentValue(&locked);
    EXPECT_TRUE(PressInPane(OBKey::kTab));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, ""}}));
    // Cleared before the local goes out of scope, so that the text is not left with a pointer to
    // it.
    Text().SetDocumentValue(nullptr);
}

TEST_F(OBScriptPaneKeysTest, ASpaceInAnEmptyParagraphIsLeftToSmartType)
{
    Fill({{kAction, ""}});
    // False and a text that is still empty show that the pane neither took the space nor typed it;
    // after "He" the same call types it.
    EXPECT_FALSE(mPane->HandleKeyWithFactory(Character(' ')));
    EXPECT_EQ(All(), "");
    Fill({{kAction, "He"}});
    Caret(2);
    EXPECT_TRUE(mPane->HandleKeyWithFactory(Character(' ')));
    EXPECT_EQ(All(), "He ");
}

} // namespace
