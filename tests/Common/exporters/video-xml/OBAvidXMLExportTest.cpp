// The export of a script's characters for script-based editing: MASTER.xml line by line, the documents beside it
// and their safe names, characters whose document could not be saved, and the backups setting kept.
#include "tests/Common/ExportFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/exporters/video-xml/OBAvidXMLExport.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/documents/OBBackupMgr.h"
#include "Common/exporters/video-xml/OBCharacterReportWriter.h"
#include "Common/script-reports/OBCharacterReportExportWriter.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"

#include <gtest/gtest.h>

namespace {

using Kind = OBQuestion::Kind;

// These bytes begin each MASTER.xml the tests expect. Files are compared whole, so the CR LF line
// ends count as much as the text.
const std::string kHead = "<?xml version=\"1.0\"?>\r\n"
                          "<!DOCTYPE enhancements SYSTEM \"Enhancements_Import_1_0.dtd\">\r\n"
                          "<enhancements version=\"1\">\r\n";

// Its reports go into a document without a window.
class TestAvidXMLExport : public OBAvidXMLExport {
public:
    using OBAvidXMLExport::OBAvidXMLExport;

protected:
    // Created on the first call and then handed out again, so every character of one export is
    // reported through the same document.
    OBTxeDocument& ReportDocument() override
    {
        if (!mReport)
            mReport = std::make_unique<OBRTDocument>(&mPlatform);
        return *mReport;
    }

private:
    // Declared before mReport because members are destroyed in reverse order: the document holds a
    // pointer to this platform and has to go first.
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBRTDocument> mReport;
};

// Stands in for the program's writer with a text that shows both arguments it was called with,
// such as "CAROL in Pilot.obx".
class NamingReport : public OBCharacterReportWriter {
public:
    void Write(const std::string& documentName, OBSPText&, OBMultiPageText& target,
               const std::string& character) override
    {
        // Position 0 puts the newest report at the front, where a test can find it whatever the
        // target holds behind it.
        target.InsertString(character + " in " + documentName, OBRangeSpec(0));
    }
};

// Builds the element expected for one character. The folder has to end in a slash, because name
// and extension are appended to it directly, and the name goes in unescaped and serves as file
// name too, so this suits only names that need neither escaping nor replacing. The uneven spaces
// between the attributes are part of the expected bytes.
std::string Enhancement(const std::string& name, const std::string& folder, const std::string& date)
{
    const std::string application = OBDirectoryFactory::Get().GetApplicationFolder().GetPath();
    return "<enhancement><core_attribute_list>"
           "<name type= \"META Name\" value= \"" + name + "\"/>\r\n"
           "<type type= \"META Type\" value= \"Opaque\"/>\r\n"
           "<sub-type type= \"META Sub-type\" value= \"Ombrel Script\"/>\r\n"
           "<MIME-type type= \"MIME Type\" value= \"richtext\"/>\r\n"
           "<locator type= \"File Location\" value= \"file:///" + folder + name + ".obr\"/>\r\n"
           "<native type= \"Native Application\" value= \"file:///" + application + "Ombrel.exe\"/>\r\n"
           "<created_by type= \"Created by\" value= \"Ombrel 8\"/>\r\n"
           "<created_on type= \"Created on\"  value= \"" + date + "\"/>\r\n"
           "<modified_by type= \"Modified by\" value= \"Ombrel 8\"/>\r\n"
           "<modified_on type= \"Modified on\" value= \"" + date + "\"/>\r\n"
           "<modified_from type= \"Modified from\" value= \"MetaSync Manager\"/>\r\n"
           "</core_attribute_list></enhancement>";
}

// Preferences and report writer are reached through static calls and shared by the whole process,
// so the fixture puts its own in place before each test and removes them afterwards.
class OBAvidXMLExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // The pointer to the new factory is not kept: from here on it is reached through
        // Instance(), which is also how TearDown deletes it.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        OBCharacterReportWriter::Install(std::make_unique<NamingReport>());
        SetParagraphs({{OBElement::kCharacter, "CAROL"}, {OBElement::kDialogue, "Hello."}});
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. Without this the writer would stay installed for
        // whichever test runs next.
        OBCharacterReportWriter::Install(nullptr);
        delete OBPreferencesFactory::Instance();
        ExportFixture::TearDown();
    }

    // Replaces the script's character list itself. The names need not occur in the paragraphs:
    // SetUp writes lines for CAROL only, yet tests export BOB as well.
    void SetCharacters(const std::vector<std::string>& names)
    {
        std::vector<OBCharacter>& characters = Text().Data().Data().mSmartTypeCharacters;
        characters.clear();
        for (const std::string& name : names)
            characters.emplace_back(name);
    }
    OBDirectorySpec Folder(const std::string& path) const
    {
        return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path));
    }
    // A folder of its own, so that the files listed are the export's.
    std::string ExportPath()
    {
        // An existing folder makes this return false without throwing, so a repeated call does no
        // harm. The slash on the returned path is needed because callers append file names to it.
        std::filesystem::create_directory(Path("Export"));
        return Path("Export/");
    }
    std::string ReadExported(const std::string& name) { return Read("Export/" + name); }
    void Export(const std::string& path)
    {
        // A new exporter serves each run, so nothing carries over between two exports but the
        // files in the folder. The fixed date makes MASTER.xml comparable byte for byte.
        TestAvidXMLExport exporter(Text(), "Pilot.obx", Folder(path));
        exporter.SetDateSource([] { return "12/14/26"; });
        exporter.Run();
    }
    // Read from the data folder instead of being spelled out here, so the tests follow the
    // definition when it changes.
    std::string ShippedDefinition() const
    {
        return TemporaryFolder::Read(OBDirectoryFactory::Get().GetDataFolder().GetPath() +
                                     "Misc/Enhancements_Import_1_0.dtd");
    }

    ScriptedResponder mResponder;
};

// The program's own writer: each character's document holds that character's report.
TEST_F(OBAvidXMLExportTest, WithTheReportWriterEachDocumentHoldsItsCharactersReport)
{
    // Takes the place of the NamingReport that SetUp installed.
    OBCharacterReportWriter::Install(std::make_unique<OBCharacterReportExportWriter>());
    SetCharacters({"CAROL"});
    const std::string folder = ExportPath();
    Export(folder);
    FakePlatformDocument platform;
    OBRTDocument carol(&platform);
    carol.ReadFromFile(OBFile{OBFileSpec(folder + "CAROL.obr")});
    const std::string text = carol.Text().GetText(OBDocumentRangeSpec(), false, false);
    // A search backwards from position 0 can match only at 0, so this asks whether the text starts
    // with the title. The title names the document without its extension: "Pilot", not
    // "Pilot.obx".
    EXPECT_EQ(text.rfind("Pilot" + OBReportImp::OmbrelString(188) + "\"CAROL\"\r", 0), 0u) << text;
    EXPECT_NE(text.find("CAROL: Hello."), std::string::npos) << text;
}

TEST_F(OBAvidXMLExportTest, EachCharactersDocumentIsListedInMasterBesideTheDefinition)
{
    SetCharacters({"CAROL", "BOB"});
    const std::string folder = ExportPath();
    Export(folder);
    // The elements follow the order of the character list, CAROL before BOB, and are not sorted by
    // name.
    EXPECT_EQ(ReadExported("MASTER.xml"), kHead + Enhancement("CAROL", folder, "12/14/26") +
                                              Enhancement("BOB", folder, "12/14/26") + "</enhancements>");
    EXPECT_EQ(ReadExported("Enhancements_Import_1_0.dtd"), ShippedDefinition());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no specified order, so they are sorted before the
    // comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"BOB.obr", "CAROL.obr", "Enhancements_Import_1_0.dtd", "MASTER.xml"}));

    FakePlatformDocument platform;
    OBRTDocument carol(&platform);
    carol.ReadFromFile(OBFile{OBFileSpec(folder + "CAROL.obr")});
    // "CAROL in Pilot.obx" has 18 characters, and the range from 0 to 17 ends before the last one,
    // hence "Pilot.ob".
    EXPECT_EQ(carol.Text().GetText(OBRangeSpec(0, 17), false, false), "CAROL in Pilot.ob");
}

TEST_F(OBAvidXMLExportTest, WithoutCharactersMasterHoldsHeadAndTailAndASecondExportReplacesBoth)
{
    SetCharacters({});
    // Far longer than the new content, so a write that did not cut the old file short would leave
    // x's behind the tail.
    mFolder.Write("MASTER.xml", std::string(5000, 'x'));
    mFolder.Write("Enhancements_Import_1_0.dtd", "old");
    // The first round replaces the files put there by hand, the second those of the first export.
    for (int time = 0; time < 2; ++time) {
        Export(mFolder.Path());
        EXPECT_EQ(Read("MASTER.xml"), kHead + "</enhancements>");
        EXPECT_EQ(Read("Enhancements_Import_1_0.dtd"), ShippedDefinition());
    }
}

TEST_F(OBAvidXMLExportTest, ACharacterWhoseDocumentCannotBeSavedIsLeftOutAndNamedToTheUser)
{
    SetCharacters({"CAROL", "BOB"});
    // A folder that already bears the document's name makes saving BOB.obr fail, while CAROL.obr
    // can still be written.
    std::filesystem::create_directory(Path("BOB.obr"));
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    Export(mFolder.Path());
    EXPECT_EQ(Read("MASTER.xml"), kHead + Enhancement("CAROL", mFolder.Path(), "12/14/26") + "</enhancements>");
    // The message is a fixed string resource; the name of the character left out comes in the
    // explanation.
    EXPECT_EQ(mResponder.LastAsked().mMessage, OBStringResource(61595).GetString());
    EXPECT_EQ(mResponder.LastAsked().mExplanation, "BOB");
}

TEST_F(OBAvidXMLExportTest, BackupsAreOffWhileDocumentsAreSavedAndAsBeforeAfterwardsEvenWhenTheExportFails)
{
    class BackupWatchingReport : public OBCharacterReportWriter {
    public:
        void Write(const std::string&, OBSPText&, OBMultiPageText&, const std::string&) override
        {
            activeMeanwhile = OBBackupMgr::IsActive();
        }
        // Starts as true so that a report that was never written fails the first check instead of
        // passing unnoticed.
        bool activeMeanwhile = true;
    };
    auto report = std::make_unique<BackupWatchingReport>();
    // Taken before the move. The object itself stays where it is, owned by the installed writer,
    // so the reference holds until TearDown installs nullptr.
    const BackupWatchingReport& watching = *report;
    OBCharacterReportWriter::Install(std::move(report));
    SetCharacters({"CAROL"});
    for (const bool active : {true, false}) {
        OBBackupMgr::SetActive(active);
        Export(mFolder.Path());
        EXPECT_FALSE(watching.activeMeanwhile);
        EXPECT_EQ(OBBackupMgr::IsActive(), active);
        // The folder "gone/" was never created, so the export throws; the setting has to come back
        // on that path too, whether it was on or off.
        EXPECT_THROW(Export(mFolder.Path() + "gone/"), OBException);
        EXPECT_EQ(OBBackupMgr::IsActive(), active);
    }
}

TEST(OBAvidXMLExportNameTest, ACharacterNameBecomesAFileNameThatStaysInTheFolder)
{
    // In "../up" the leading dot and the slash each become an underscore while the second dot
    // stays, giving "_._up". An empty name still yields a file name. The name with a zero byte
    // needs its length given, as a plain literal would end at "A".
    const std::pair<std::string, std::string> cases[] = {
        {"CAROL", "CAROL.obr"},       {"AC/DC", "AC_DC.obr"}, {"../up", "_._up.obr"},
        {".hidden", "_hidden.obr"},   {"", "_.obr"},          {std::string("A\0B", 3), "A_B.obr"},
        {"MRS. O'HARA", "MRS. O'HARA.obr"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(OBAvidXMLExport::DocumentFileName(name), file) << name;
}

using OBAvidXMLFileWriterTest = ExportFixture;

TEST_F(OBAvidXMLFileWriterTest, TheLocatorNamesTheDocumentInTheFolderWithForwardSlashesAndValuesAreEscaped)
{
    OBMultiPageText target(nullptr, nullptr);
    OBAvidXMLFileWriter writer({{"CAROL", "CAROL.obr"}, {"A \"&\" <B>", "A \"&\" <B>.obr"}}, "/Users/a/Export/",
                               "C:\\Program Files\\Ombrel\\", "Ombrel 8", target, {}, [] { return "1/2/03"; });
    std::uint32_t step = 0;
    // The writer works piece by piece; the target is read only after Step has returned false.
    while (writer.Step(step)) {
    }
    const std::string written = target.GetText(OBRangeSpec(0, target.TextLength()), false, false);
    EXPECT_NE(written.find("<locator type= \"File Location\" value= \"file:////Users/a/Export/CAROL.obr\"/>\r"),
              std::string::npos);
    EXPECT_NE(written.find("<native type= \"Native Application\" "
                           "value= \"file:///C:/Program Files/Ombrel/Ombrel.exe\"/>\r"),
              std::string::npos);
    EXPECT_NE(written.find("<name type= \"META Name\" value= \"A &quot;&amp;&quot; &lt;B&gt;\"/>\r"),
              std::string::npos);
}

} // namespace
