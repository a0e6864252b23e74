// The format lists of scripts and rich-text documents, the search by display name, and saving in the binary form.
#include "Common/script-document/OBSaveAsFormatLists.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps list order and duplicates, so comparing with an expected vector checks the order too, and
// both "txt" entries of a save-as list must be there.
std::vector<std::string> Extensions(const std::vector<OBSaveAsFormat>& formats)
{
    std::vector<std::string> extensions;
    for (const OBSaveAsFormat& format : formats)
        extensions.push_back(format.GetExtension());
    return extensions;
}

using Builder = std::vector<OBSaveAsFormat> (*)();
using Finder = OBSaveAsFormat (*)(const std::string&);

// Pairs the builder of a list with the search that has to agree with it, so that each test runs
// the same checks over the lists in one loop.
struct ListCase {
    const char* list;
    Builder build;
    Finder find;
    std::vector<std::string> extensions;
};

const std::vector<ListCase>& Lists()
{
    static const std::vector<ListCase> lists = {
        {"script save-as", BuildSaveAsFormats, FindSaveAsFormatByName,
         {"obx", "obxt", "obr", "obt", "rtf", "txt", "txt", "html", "fcf"}},
        {"rich-text save-as", BuildTextSaveAsFormats, FindTextSaveAsFormat,
         {"obx", "obxt", "obr", "obt", "rtf", "txt", "txt", "html"}},
        {"script export", BuildExportFormats, FindExportFormatByName, {"sex", "txt", "xml", "xml"}},
    };
    return lists;
}

TEST(OBSaveAsFormatListsTest, EachListHoldsItsFormatsInOrder)
{
    for (const ListCase& c : Lists())
        EXPECT_EQ(Extensions(c.build()), c.extensions) << c.list;
    // Extensions alone say nothing of the display names, so the last name of each save-as list is
    // checked as well; the script list ends one entry later than the rich-text one, with "fcf"
    // after "html".
    EXPECT_EQ(BuildSaveAsFormats().back().GetName(), "File Converter (.fcf)");
    EXPECT_EQ(BuildTextSaveAsFormats().back().GetName(), "HTML (.html)");
}

TEST(OBSaveAsFormatListsTest, ADisplayNameFindsItsFormatAndNothingElseFindsAny)
{
    for (const ListCase& c : Lists()) {
        for (const OBSaveAsFormat& format : c.build()) {
            // An empty name has to stop the test here, because the loop below expects a search for
            // an empty name to find nothing.
            ASSERT_FALSE(format.GetName().empty()) << c.list << " " << format.GetExtension();
            EXPECT_EQ(c.find(format.GetName()).GetExtension(), format.GetExtension()) << format.GetName();
        }
        // Differs from the listed "HTML (.html)" in case alone, so the search has to compare names
        // exactly. The bare extensions "obr" and "rtf" must miss too, since only whole display
        // names count.
        const std::string upper = "HTML (.HTML)";
        for (const std::string& name : {std::string("obr"), std::string("rtf"), std::string(), upper}) {
            // A miss comes back as a format whose name and extension are both empty, not as an
            // error.
            const OBSaveAsFormat none = c.find(name);
            EXPECT_TRUE(none.GetExtension().empty() && none.GetName().empty()) << c.list << " " << name;
        }
    }
}

class OBOBRFormatSaveTest : public SPDocumentFixture {
protected:
    void Save(const std::string& path)
    {
        // Entry 2 is the "obr" format, as the expected order above has it. Its name is looked up
        // again, so the save runs through the search; a change of order in the list would make
        // this fixture save another format.
        const std::string name = BuildSaveAsFormats()[2].GetName();
        FindSaveAsFormatByName(name).Save(mDocument.get(), OBFileSpec(path), 0);
    }

    TemporaryFolder mFolder;
};

TEST_F(OBOBRFormatSaveTest, SavingAsBinaryCreatesAMissingFileAndReplacesAnExistingOneWhole)
{
    mDocument->GetSPText()->TypeText("INT. KITCHEN - NIGHT");
    const std::string created = mFolder.Path() + "Pilot.obr";
    Save(created);
    ASSERT_TRUE(std::filesystem::exists(created));

    // The old content is 100000 bytes of filler. Any of it left after the save, for instance
    // behind the new data, would make this file differ from the freshly created one.
    const std::string existing = mFolder.Write("Old.obr", std::string(100000, 'x'));
    Save(existing);
    EXPECT_EQ(TemporaryFolder::Read(existing), TemporaryFolder::Read(created));

    FakePlatformDocument platform;
    // A second document on a platform of its own, so the text compared below can have come from
    // the file alone.
    OBSPDocument reopened(&platform);
    reopened.ReadFromFile(OBFile{OBFileSpec(existing)});
    OBSPText& text = *reopened.GetSPText();
    EXPECT_EQ(text.GetText(OBRangeSpec(0, text.TextLength()), false, false), "INT. KITCHEN - NIGHT");
}

} // namespace
