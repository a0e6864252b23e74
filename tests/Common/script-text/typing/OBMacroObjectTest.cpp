/*
 * Checks a macro's shortcut key, its alias lookup and its stored form. The key is a string of four
 * characters: a 0 or 1 each for Shift, Ctrl and Alt, in that order, then the key itself. The tests
 * turn it into shown text and back, match it against key presses, and check the bytes a macro
 * writes before reading them in again.
 */
#include "Common/script-text/typing/OBMacroObject.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OBMacroObject, KeyTextsNameCtrlShiftAndAltAroundTheUpperCaseKey)
{
    // The shown order is Ctrl, Shift, Alt, unlike the stored one: "100a" has only the first flag
    // set and reads Shift+A. A key that doesn't have four characters gives no text.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {{"0111", "Ctrl+Alt+1"}, {"1111", "Ctrl+Shift+Alt+1"}, {"100a", "Shift+A"},
                 {"0000", "0"},          {"011", ""},                  {"", ""}};
    for (const Case& c : cases) {
        OBMacroObject macro("", "", "", "", c.key);
        EXPECT_EQ(macro.GetKeyText(), c.text) << c.key;
    }
}

TEST(OBMacroObject, SettingTheKeyTextTakesItsModifiersAndLastCharacter)
{
    // Modifiers may be typed in any order and come back in the shown one, as "Shift+Ctrl+Alt+2"
    // does.
    struct Case {
        const char* text;
        const char* key;
        const char* shown;
    } cases[] = {{"Ctrl+Alt+1", "0111", "Ctrl+Alt+1"},
                 {"Shift+Ctrl+Alt+2", "1112", "Ctrl+Shift+Alt+2"},
                 {"Shift+Alt+7", "1017", "Shift+Alt+7"}};
    for (const Case& c : cases) {
        OBMacroObject macro;
        macro.SetKeyText(c.text);
        EXPECT_EQ(macro.GetKey(), c.key) << c.text;
        EXPECT_EQ(macro.GetKeyText(), c.shown) << c.text;
        EXPECT_EQ(macro.GetShortcutKey(), std::string(1, c.key[3])) << c.text;
    }
    OBMacroObject macro("", "", "", "", "0111");
    // An empty text leaves the key as it was and doesn't clear it.
    macro.SetKeyText("");
    EXPECT_EQ(macro.GetKey(), "0111");
}

TEST(OBMacroObject, MatchesItsKeyWithCommandUnaskedWhileOptionIsDown)
{
    // With Option down, "0111" matches whether or not Command is held; without Option, Command
    // must agree with its flag. Shift must agree in both cases. The character is compared as it is
    // without modifiers, so '@' doesn't match a key of 2, and a key of three characters matches
    // nothing.
    struct Case {
        const char* key;
        char unmodified;
        bool shift, command, option;
        bool matches;
    } cases[] = {
        {"0111", '1', false, false, true, true},   {"0111", '1', false, true, true, true},
        {"0111", '1', false, true, false, false},  {"1112", '2', true, false, true, true},
        {"1112", '2', true, true, true, true},     {"1112", '2', false, false, true, false},
        {"1112", '@', true, false, true, false},   {"0010", 'a', false, false, true, false},
        {"0010", 'A', false, false, true, false},  {"011", '1', false, true, true, false},
        {"0100", '0', false, true, false, true},   {"0100", '0', true, true, false, false},
    };
    for (const Case& c : cases) {
        const OBMacroObject macro("", "", "", "", c.key);
        EXPECT_EQ(macro.MatchesKey(c.unmodified, c.shift, c.command, c.option), c.matches)
            << c.key << " " << c.unmodified << c.shift << c.command << c.option;
    }
    EXPECT_EQ(OBMacroObject("", "", "", "", "011").GetShortcutKey(), "");
}

TEST(OBMacroObject, TheFirstMacroWithTheAliasIsFoundCaseAsItsFlagsSay)
{
    std::vector<OBMacroObject> macros(3);
    macros[0].SetAliasText("EXT");
    macros[0].SetAliasFlags(OBMacroObject::kMatchCase);
    macros[1].SetAliasText("EXT");
    macros[1].SetName("second");
    macros[2].SetAliasText("ext");
    EXPECT_EQ(FindMacroByAlias(macros, "EXT"), &macros[0]);
    // The first macro is passed over because it asks for matching case. The second wins over the
    // third, although the third is spelled exactly like the search: order decides, not the closer
    // match.
    EXPECT_EQ(FindMacroByAlias(macros, "ext"), &macros[1]);
    EXPECT_EQ(FindMacroByAlias(macros, "ex"), nullptr);
}

TEST(OBMacroObject, StreamsItsFieldsInOrder)
{
    OBMacroObject macro("N", "T", "E", "", "0110");
    macro.SetActivateIn("Action\xFF");
    OBMemObject memory;
    {
        OBOStream out(memory);
        macro.Write(out);
    }
    const std::string bytes(reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize()));
    using namespace std::string_literals;
    // Each string is a length of four bytes, high byte first, then its characters; a number of
    // four bytes ends the record. The literal is split before "0110" because an octal escape takes
    // up to three digits and would swallow the first two. The s suffix keeps the zero bytes, at
    // which a plain C string would end.
    const std::string expected = "\0\0\0\1N\0\0\0\1T\0\0\0\1E\0\0\0\0\0\0\0\4" "0110"s +
                                 "\0\0\0\0\0\0\0\7Action\xFF\0\0\0\x08"s;
    EXPECT_EQ(bytes, expected);

    memory.SetPosition(0);
    OBIStream in(memory);
    OBMacroObject read;
    // Checked before Read, so this is the value a new macro starts with.
    EXPECT_EQ(read.GetAliasFlags(), OBMacroObject::kSmartReplace);
    read.Read(in);
    EXPECT_EQ(read.GetName(), "N");
    EXPECT_EQ(read.GetActivateIn(), "Action\xFF");
}

} // namespace
