/*
 * Looks up texts by list name and index, and by number, in files that each test writes to a
 * temporary folder. Text goes from file through the escape and character conversions to the
 * caller, and a failed lookup gives an empty string. Two tests use the installed files instead.
 * Numbered strings come from one shared manager, which a test must swap out before it can use its
 * own folder.
 */
#include "Core/Common/strings/OBStringResourceMgr.h"

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringTableMgr.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

class OBStringResourceTest : public ::testing::Test {
protected:
    // The "x" just gives the file spec a last part for GetDirectory to drop; no such file is
    // needed.
    OBDirectory Folder() const { return OBDirectory(OBFileSpec(mTemporary.Path() + "x").GetDirectory()); }

    std::string Text(const OBStringResourceMgr& manager, const char* list, std::int32_t index) const
    {
        // Starting from a non-empty text shows that GetString clears its target when nothing is
        // found, instead of leaving it as it was.
        std::string text = "unchanged";
        manager.GetString(text, {list, index});
        return text;
    }

    TemporaryFolder mTemporary;
};

TEST_F(OBStringResourceTest, ListFileGivesItsEntriesInOrder)
{
    mTemporary.Write("Core.txt", "##Core\n// a comment\nfirst\nsecond\nthird\n");
    const OBStringResourceMgr manager(Folder());
    EXPECT_EQ(Text(manager, "Core", 0), "first");
    EXPECT_EQ(Text(manager, "Core", 2), "third");
    EXPECT_EQ(Text(manager, "Core", 3), "");
    EXPECT_EQ(Text(manager, "Core", -1), "");
    EXPECT_EQ(Text(manager, "core", 0), "");
    EXPECT_EQ(Text(manager, "Ombrel", 0), "");
}

TEST_F(OBStringResourceTest, LineEndsOfAnyKindAndEmptyLinesAreNotEntries)
{
    // Blank lines take no index, whatever line ends surround them, and the last entry counts even
    // without a line end. So "one" is 0, "two" 1 and "three" 2.
    mTemporary.Write("List.txt", "\r\n##Core\r\n\r\none\r\rtwo\n\n\nthree");
    const OBStringResourceMgr manager(Folder());
    EXPECT_EQ(Text(manager, "Core", 1), "two");
    EXPECT_EQ(Text(manager, "Core", 2), "three");
}

TEST_F(OBStringResourceTest, EscapesAreExpanded)
{
    // An unknown escape vanishes together with its letter, and a lone backslash at the end is
    // dropped.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {R"(a\nb)", "a\nb"}, {R"(a\rb)", "a\rb"}, {R"(a\tb)", "a\tb"}, {R"(a\\b)", "a\\b"},
        {R"(a\qb)", "ab"},   {R"(ab\)", "ab"},    {R"(\)", ""},         {"/", "/"},
        {"#", "#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OBStringResList::ExpandEscapes(c.written), c.read) << c.written;
}

TEST_F(OBStringResourceTest, TextsAreReadAsUTF8IntoMacRoman)
{
    mTemporary.Write("List.txt", "##Core\nCaf\xC3\xA9 \xE2\x80\xA6\n");
    const OBStringResourceMgr manager(Folder());
    EXPECT_EQ(Text(manager, "Core", 0), "Caf\x8E \xC9");
}

TEST_F(OBStringResourceTest, AShortListLeavesLaterIndexesToTheNextOfItsName)
{
    std::string shortList = "##Core\n";
    std::string longList = "##Core\n";
    for (int i = 0; i < 5; ++i)
        shortList += "short " + std::to_string(i) + "\n";
    for (int i = 0; i < 20; ++i)
        longList += "long " + std::to_string(i) + "\n";
    mTemporary.Write("a.txt", shortList);
    mTemporary.Write("b.txt", longList);
    mTemporary.Write("c.strings", "##Core\nnot a list\n");

    const OBStringResourceMgr manager(Folder());
    // Both lists have an index 3 and a.txt answers. Index 10 lies beyond its five entries, so the
    // search goes on to b.txt.
    EXPECT_EQ(Text(manager, "Core", 3), "short 3");
    EXPECT_EQ(Text(manager, "Core", 10), "long 10");
}

TEST_F(OBStringResourceTest, TheInstalledListsAreFound)
{
    EXPECT_EQ(OBGetResString({"Core", 15}), "Undo");
    EXPECT_EQ(OBGetResString({"Additional Strings", 33}), "Scene Heading");
    EXPECT_EQ(OBGetResString({"Ombrel", 530}), "Colour");
    EXPECT_EQ(OBGetResString({"No Such List", 0}), "");
}

// Puts a string-table manager over a folder in place of the installed one, for one test.
class InstalledTables {
public:
    // The result of new is not kept: the destructor reaches the manager through Instance(), so
    // this relies on the constructor registering the object there. The old manager is deleted
    // first to free that place.
    explicit InstalledTables(const OBDirectory& folder)
    {
        delete OBXMLStringMgr::Instance();
        new OBStringTableMgr(folder);
    }
    ~InstalledTables() { delete OBXMLStringMgr::Instance(); }
};

TEST_F(OBStringResourceTest, NumberedStringsComeFromTheFirstTableWithText)
{
    // The entry for 7 is a lone backslash, which expands to nothing, so the search passes on to
    // "seven" in b.strings. 65022 has text in both files and the first one wins.
    mTemporary.Write("a.strings", "// numbered\n65022\tSave changes to\n-5\tminus five\n7\t\\\n");
    mTemporary.Write("b.strings", "7\tseven\n65022\tlater\nno tab here\n");
    // Declared in the test body, so the manager is gone before the fixture removes its folder.
    InstalledTables tables(Folder());

    EXPECT_EQ(OBStringResource(65022).GetString(), "Save changes to");
    EXPECT_EQ(OBStringResource(-5).GetString(), "minus five");
    EXPECT_EQ(OBStringResource(7).GetString(), "seven");
    EXPECT_EQ(OBStringResource(8).GetString(), "");
    EXPECT_EQ(OBGetXMLString("7"), "seven");
    EXPECT_EQ(OBXMLStringMgr::Get().GetString("no tab here"), "");
}

TEST_F(OBStringResourceTest, TheInstalledNumberedStringsAreFound)
{
    EXPECT_NE(OBStringResource(65022).GetString(), "");
}

} // namespace
