#include "Common/script-text/typing/OBMacroObject.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OBMacroObject, KeyTextsNameCtrlShiftAndAltAroundTheUpperCaseKey)
{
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
    OBMacroObject macro("", "", "", "", "0111");
    macro.SetKeyText("");
    EXPECT_EQ(macro.GetKey(), "0111");
    macro.SetKeyText("Shift+Alt+7");
    EXPECT_EQ(macro.GetKey(), "1017");
    EXPECT_TRUE(macro.HasKeyFlags(true, false, true));
    EXPECT_FALSE(macro.HasKeyFlags(true, true, true));
    EXPECT_EQ(macro.KeyCharacter(), '7');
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
    const std::string expected = "\0\0\0\1N\0\0\0\1T\0\0\0\1E\0\0\0\0\0\0\0\4" "0110"s +
                                 "\0\0\0\0\0\0\0\7Action\xFF\0\0\0\x08"s;
    EXPECT_EQ(bytes, expected);

    memory.SetPosition(0);
    OBIStream in(memory);
    OBMacroObject read;
    EXPECT_EQ(read.GetAliasFlags(), OBMacroObject::kSmartReplace);
    read.Read(in);
    EXPECT_EQ(read.GetName(), "N");
    EXPECT_EQ(read.GetActivateIn(), "Action\xFF");
}

} // namespace
