/*
 * Checks the lookup of names by their first letters in a database file that starts with an index
 * of offsets by letter, followed by the scrambled names grouped by letter. DatabaseOf builds such
 * a file in memory, the fixture's Install puts it in a temporary installation, and
 * OBNameDatabase::FindNames reads it from there. Install has to come before the lookup; one test
 * leaves it out to have the file missing. The last test does without the fixture and compares the
 * shipped database with a text list of names.
 */
#include "tests/support/TestPaths.h"
#include "Common/dialogs/OBNameDatabase.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/Core/Common/InstallationIn.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

namespace {

using Names = std::vector<std::string>;

// The database as the generator lays it out, the index written by the index object itself.
std::string DatabaseOf(const Names& names)
{
    OBNameDatabase index;
    std::int32_t offset = OBNameDatabase::kIndexSize;
    Names ordered;
    // One pass per letter groups the names by first letter, in either case, and keeps their given
    // order within the group; a name not beginning with a letter is left out.
    for (int letter = 0; letter < OBNameDatabase::kLetterCount; ++letter) {
        for (const std::string& name : names) {
            if (std::toupper(static_cast<unsigned char>(name[0])) != 'A' + letter)
                continue;
            // Only a letter's first name sets its offset, and a letter without names keeps
            // kNoNames. For Adam and Mary, A gets kIndexSize and M gets kIndexSize + 8.
            if (index.GetOffset(letter) == OBNameDatabase::kNoNames)
                index.SetOffset(letter, offset);
            ordered.push_back(name);
            // Four bytes of length and then the characters, which counts on Scramble keeping the
            // length.
            offset += 4 + static_cast<std::int32_t>(name.size());
        }
    }
    OBMemObject memory;
    OBOStream stream(memory);
    stream.WriteObject(index);
    for (const std::string& name : ordered)
        stream.WriteString(OBNameDatabase::Scramble(name));
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

// An installation of its own whose database holds the names given.
class OBNameDatabaseTest : public testing::Test {
protected:
    OBNameDatabaseTest()
    {
        // The factory is reached through Instance(), so the present one goes first and the new
        // installation takes its place until the destructor deletes it.
        delete OBDirectoryFactory::Instance();
        new InstallationIn(mFolder.Path() + "install/");
    }
    ~OBNameDatabaseTest() override { delete OBDirectoryFactory::Instance(); }

    void Install(const std::string& bytes) const
    {
        mFolder.Write("install/Data/Names/Name Database.obdat", bytes);
    }

    TemporaryFolder mFolder;
    ScriptedResponder mResponder;
};

TEST_F(OBNameDatabaseTest, FindsTheNamesBeginningWithTheTextIgnoringCaseAsStoredInFileOrder)
{
    Install(DatabaseOf({"Adam", "MARY", "Ma", "Marian", "mark", "Molly", "Zoe", "zed"}));
    struct Case {
        const char* text;
        Names found;
    };
    for (const Case& c : {Case{"mar", {"MARY", "Marian", "mark"}}, Case{"MA", {"MARY", "Ma", "Marian", "mark"}},
                          // The last letter's names run to the end of the file.
                          Case{"Z", {"Zoe", "zed"}}, Case{"a", {"Adam"}},
                          // A letter without names, a text no name begins with, nothing typed.
                          Case{"q", {}}, Case{"Marz", {}}, Case{"", {}}})
        EXPECT_EQ(OBNameDatabase::FindNames(c.text), c.found) << c.text;
    EXPECT_EQ(mResponder.Beeps(), 0);
    EXPECT_FALSE(mResponder.ShowsWatchCursor());
}

TEST_F(OBNameDatabaseTest, ATextNotBeginningWithALetterBeepsAndFindsNothing)
{
    Install(DatabaseOf({"Adam"}));
    EXPECT_TRUE(OBNameDatabase::FindNames("3rd").empty());
    EXPECT_TRUE(OBNameDatabase::FindNames(" Adam").empty());
    EXPECT_EQ(mResponder.Beeps(), 2);
}

TEST_F(OBNameDatabaseTest, AMissingOrDamagedDatabaseIsRefused)
{
    EXPECT_THROW(OBNameDatabase::FindNames("a"), OBException);
    const std::string whole = DatabaseOf({"Adam", "Mary"});
    // Adam stays whole; Mary's length still says 4 but only two of her bytes are left, so the
    // lookup for m runs into the end of the file.
    Install(whole.substr(0, whole.size() - 2));
    try {
        OBNameDatabase::FindNames("m");
        ADD_FAILURE() << "a name cut short was read";
    } catch (const OBException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
    }
    EXPECT_FALSE(mResponder.ShowsWatchCursor());
}

TEST(OBNameDatabase, TheShippedDatabaseReadsBackTheGeneratorsList)
{
    std::ifstream list(TestPaths::DataFolder() + "/../../resources/Names/Given Names.txt");
    // A list that failed to open would read as having no lines, leaving nothing to compare the
    // database with.
    ASSERT_TRUE(list);
    std::vector<Names> byLetter(OBNameDatabase::kLetterCount);
    for (std::string line; std::getline(list, line);) {
        // The first letter is the index, M giving 12, so a line that is neither empty nor marked
        // with # must begin with a letter from A to Z.
        if (!line.empty() && line[0] != '#')
            byLetter[static_cast<std::size_t>(std::toupper(static_cast<unsigned char>(line[0])) - 'A')].push_back(line);
    }
    ScriptedResponder responder;
    for (int letter = 0; letter < OBNameDatabase::kLetterCount; ++letter) {
        const std::string text(1, static_cast<char>('a' + letter));
        EXPECT_EQ(OBNameDatabase::FindNames(text), byLetter[static_cast<std::size_t>(letter)]) << text;
    }
}

} // namespace
