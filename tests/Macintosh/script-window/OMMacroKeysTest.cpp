// Macros in a script window, with the user's keys: key combinations as Qt reports them, and aliases replaced as
// they are typed, at once or after the writer confirms with Return.
#include "Common/script-text/typing/OBMacroObject.h"
#include "platform/toolbox/HelpTags.h"
#include "tests/Macintosh/ScriptWindowFixture.h"

#include <vector>

namespace {

class OMMacroKeysTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        OpenDocument();
    }

    // Replaces the whole list, so a case sees no macros left over from an earlier one.
    void StoreMacros(std::vector<OBMacroObject> macros) { Text().Data().Data().mMacros = std::move(macros); }
    // Leaves the key code, the constructor's last argument, empty, so these macros are reached
    // through their alias. An empty activateIn sets no limit: the cases that leave it out still
    // expect a replacement in an Action.
    static OBMacroObject Aliased(const std::string& text, const std::string& alias, std::uint32_t flags,
                                 const std::string& activateIn = {})
    {
        OBMacroObject macro("", text, "", "", "");
        macro.SetAliasText(alias);
        macro.SetAliasFlags(flags);
        macro.SetActivateIn(activateIn);
        return macro;
    }
    // The last paragraph starts empty, so Last() afterwards is exactly what the key produced.
    void EmptyAction() { Paragraphs({{OBElement::kAction, "Rain."}, {OBElement::kAction, ""}}); }
    // Inside a sentence, where nothing capitalises what is typed.
    void ActionUnderway() { Paragraphs({{OBElement::kAction, "Rain."}, {OBElement::kAction, "See "}}); }
};

// A match replaces the key's own character, and a key without a match types as usual. The macro
// under 0111 answers Alt+1 and Ctrl+Alt+1 but not Ctrl+1. With Shift held Qt reports the 2 key as
// Key_At, yet it must still find 1112. Alt+2 without Shift misses that macro and types 2, while
// Alt+9 finds a macro with no text and so leaves the paragraph empty.
TEST_F(OMMacroKeysTest, AKeyCombinationFiresTheMacroWhoseCodeItMatches)
{
    StoreMacros({OBMacroObject("", "one", "", "", "0111"), OBMacroObject("", "two", "", "", "1112"),
                 OBMacroObject("", "three", "", "", "0003"), OBMacroObject("", "bang", "", "", "1001"),
                 OBMacroObject("", "", "", "", "0119")});
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    struct Case {
        const char* name;
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* paragraph;
    } cases[] = {
        {"Alt+1", Qt::Key_1, "1", alt, "one"},
        {"Ctrl+Alt+1", Qt::Key_1, "1", ctrlAlt, "one"},
        {"Ctrl+1", Qt::Key_1, "1", Qt::ControlModifier, ""},
        {"Shift+Alt+2", Qt::Key_At, "@", shiftAlt, "two"},
        {"Shift+Ctrl+Alt+2", Qt::Key_At, "@", shiftAlt | Qt::ControlModifier, "two"},
        {"Alt+2", Qt::Key_2, "2", alt, "2"},
        {"3", Qt::Key_3, "3", Qt::NoModifier, "3"},
        {"Shift+1", Qt::Key_Exclam, "!", Qt::ShiftModifier, "!"},
        {"Alt+9, a macro without text", Qt::Key_9, "9", alt, ""},
    };
    for (const Case& c : cases) {
        EmptyAction();
        SendKey(c.key, c.text, c.modifiers);
        EXPECT_EQ(Last(), c.paragraph) << c.name;
    }
}

// The delimiter ends the alias and stays after the replacement: "ext." becomes "exterior.". With
// an empty macro text only the alias goes, so "See ext " keeps the space before it and the one
// just typed. In activateIn each name is closed by the byte 0xFF.
TEST_F(OMMacroKeysTest, AnAliasBeforeADelimiterBecomesItsMacroWhereItIsActive)
{
    struct Case {
        const char* name;
        std::vector<OBMacroObject> macros;
        const char* typed;
        const char* paragraph;
    } cases[] = {
        {"ignoring case", {Aliased("exterior", "EXT", OBMacroObject::kSmartReplace)}, "ext ", "See exterior "},
        {"matching case", {Aliased("exterior", "EXT", OBMacroObject::kMatchCase)}, "ext ", "See ext "},
        {"a letter is no delimiter", {Aliased("exterior", "ex", 0)}, "ext", "See ext"},
        {"the earlier of two", {Aliased("exterior", "ext", 0), Aliased("outside", "ext", 0)}, "ext.", "See exterior."},
        {"active in its element", {Aliased("exterior", "ext", 0, "Action\xFF")}, "ext,", "See exterior,"},
        {"active everywhere", {Aliased("exterior", "ext", 0, "All\xFF")}, "ext ", "See exterior "},
        {"not active here", {Aliased("exterior", "ext", 0, "Dialogue\xFF")}, "ext ", "See ext "},
        {"without text", {Aliased("", "ext", 0)}, "ext ", "See  "},
    };
    for (Case& c : cases) {
        StoreMacros(c.macros);
        ActionUnderway();
        Type(c.typed);
        EXPECT_EQ(Last(), c.paragraph) << c.name;
    }
}

TEST_F(OMMacroKeysTest, AnAliasToConfirmWaitsWithItsTipForReturnAndAnyOtherKeyKeepsWhatWasTyped)
{
    StoreMacros({Aliased("exterior", "ext", OBMacroObject::kConfirm)});
    ActionUnderway();
    Type("ext ");
    EXPECT_EQ(Last(), "See ext ");
    // The tip shows the text that would replace the alias, not the alias itself.
    EXPECT_EQ(HMShownTagText(), "exterior");
    // This Return is used up by the confirmation: the paragraph gains no break and the typed space
    // survives.
    SendKey(Qt::Key_Return, "\r");
    EXPECT_EQ(Last(), "See exterior ");
    EXPECT_EQ(HMShownTagText(), "");
    EXPECT_FALSE(Text().HasPendingMacro());

    ActionUnderway();
    Type("ext ");
    // Moved by an edit that was no key: Return is only Return.
    Text().InsertText("A ", OBRangeSpec(Text().ParagraphWithoutReturn(Text().TextLength()).mStart), false, false);
    SendKey(Qt::Key_Return, "\r");
    // Return has now started a new paragraph, so the whole text is searched instead of Last().
    EXPECT_EQ(All().find("exterior"), std::string::npos);
    EXPECT_NE(All().find("A See ext "), std::string::npos);

    ActionUnderway();
    // The space leaves the macro pending, and the x then drops it, closes the tip and is typed
    // itself.
    Type("ext x");
    EXPECT_EQ(Last(), "See ext x");
    EXPECT_EQ(HMShownTagText(), "");
    EXPECT_FALSE(Text().HasPendingMacro());
}

} // namespace
