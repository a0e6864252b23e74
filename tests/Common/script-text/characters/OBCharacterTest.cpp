// Character cues split into name and extension, and stored characters.
#include "Common/script-text/characters/OBCharacter.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

namespace {

// The first and the last parenthesis can differ: "JOHN (V.O.) (CONT'D)" is cut at the first for
// the name and at the last for the extension, so "(V.O.)" ends up in neither. Surrounding blanks,
// tabs and a closing return are dropped.
TEST(OBCharacterTest, ACueGivesTheNameBeforeTheFirstParenthesisAndTheExtensionFromTheLast)
{
    struct Case {
        const char* cue;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"JOHN (V.O.)", "JOHN", "(V.O.)"},
        {"JOHN (V.O.) (CONT'D)", "JOHN", "(CONT'D)"},
        {"(V.O.)", "", "(V.O.)"},
        {" \tJOHN ", "JOHN", ""},
        {"JOHN (V.O.)\r", "JOHN", "(V.O.)"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(OBStripCharacterExtension(item.cue), item.name) << item.cue;
        EXPECT_EQ(OBCharacterExtension(item.cue), item.extension) << item.cue;
    }
}

TEST(OBCharacterTest, ACharacterStoresItsNameThenItsActor)
{
    OBCharacter written("MARY");
    EXPECT_EQ(written.ActorName(), "");
    written.SetActorName("Alex");

    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);
    // Two strings, each a four-byte length and its characters, make 4 + 4 + 4 + 4 = 16 bytes. The
    // expected string needs that length spelled out because it starts with a NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize()),
              std::string("\0\0\0\4MARY\0\0\0\4Alex", 16));

    OBCharacter read;
    OBIStream in(memory);
    read.Read(in);
    EXPECT_EQ(read.GetName(), "MARY");
    EXPECT_EQ(read.ActorName(), "Alex");
}

} // namespace
