// A screenplay document read and saved in the XML document format and its template form.
#include "Common/OBBackupMgr.h"
#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Common/OBXMLDocument.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBTimeHandler.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/OBDocumentFakes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Saves and reads scripts through real files in a temporary folder, then checks the files, the
// documents and what the platform halves recorded. Saving mostly goes through mBound, whose format
// list picks the writer by extension, and reading through the base fixture's mDocument, so a
// script passes between two documents only by way of the file. Both documents and the folder are
// new for each test, so no test relies on files another one wrote.
class OBSPDocumentXMLTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        char folder[] = "/tmp/obspxml-XXXXXX";
        // mkdtemp writes the folder's real name over the six X's, so the name must be a writable
        // array and is copied to mFolder only afterwards.
        ASSERT_NE(mkdtemp(folder), nullptr);
        mFolder = folder;
        mBound = std::make_unique<OBSPDocument>(&mBoundPlatform);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the second document goes before the base fixture takes down the
        // printing factory.
        mBound.reset();
        std::filesystem::remove_all(mFolder);
        SPDocumentFixture::TearDown();
    }

    std::string Path(const std::string& name) const { return mFolder + "/" + name; }
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static std::string TextOf(OBSPDocument& document)
    {
        OBSPText& text = *document.GetSPText();
        return text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
    }
    void SaveAs(const std::string& extension, const std::string& path, int saveCopy)
    {
        // A saveCopy of 0 makes the file the document's own, while 1 writes it and leaves the
        // document's file as it was.
        mBound->FindSaveAsFormat(extension).Save(mBound.get(), OBFileSpec(path), saveCopy);
    }

    std::string mFolder;
    // Declared before mBound, which is given its address, so that it is destroyed after it.
    FakePlatform mBoundPlatform;
    std::unique_ptr<OBSPDocument> mBound;
};

TEST_F(OBSPDocumentXMLTest, AScriptListsTheXMLFormatThenItsTemplateForm)
{
    const std::vector<OBSaveAsFormat> formats = mDocument->GetSaveAsFormats();
    // An assertion that stops the test, because the lines below index the first two entries;
    // further formats may follow them.
    ASSERT_GE(formats.size(), 2u);
    EXPECT_EQ(formats[0].GetExtension(), "obx");
    EXPECT_EQ(formats[1].GetExtension(), "obxt");
    EXPECT_EQ(formats[1].GetName(), "Script Template (.obxt)");
    EXPECT_EQ(mDocument->FindSaveAsFormat("OBXT").GetExtension(), "obxt");
}

TEST_F(OBSPDocumentXMLTest, ASavedScriptReadsBackIntoAnotherDocumentWhichThenFollowsItsText)
{
    mBound->GetSPText()->TypeText("INT. KITCHEN");
    const std::string path = Path("Pilot.obx");
    // Set by hand so that the save has a mark to clear.
    mBoundPlatform.mModified = true;
    SaveAs("obx", path, 0);
    EXPECT_FALSE(mBoundPlatform.mModified);
    EXPECT_EQ(mBoundPlatform.mFile, path);

    mDocument->ReadFromXML(OBFileSpec(path));
    EXPECT_EQ(TextOf(*mDocument), "INT. KITCHEN");
    // The scenes are known at once, not only when the program next idles.
    ASSERT_EQ(mDocument->GetScript().GetSceneCount(), 1);
    EXPECT_EQ(mDocument->GetScript().GetSceneStart(0), 0);
    EXPECT_FALSE(mDocument->IsStationery());
    mDocument->GetSPText()->TypeText("!");
    // The modified mark is checked only after the time handlers have had a turn.
    OBTimeHandler::Dispatch();
    EXPECT_TRUE(mPlatform.IsModified());

    mDocument->SaveAsXML(OBFileSpec(Path("Again.obx")));
    EXPECT_NE(Read(Path("Again.obx")).find("INT. KITCHEN!"), std::string::npos);
}

TEST_F(OBSPDocumentXMLTest, ATemplateIsMarkedOnlyInItsOwnFileAndASavedCopyLeavesTheDocumentWhereItWas)
{
    const std::string templatePath = Path("Sitcom.obxt");
    SaveAs("obxt", templatePath, 1);
    EXPECT_TRUE(OBXMLDocument::IsTemplateFile(OBFileSpec(templatePath)));
    EXPECT_NE(Read(templatePath).find(R"(Template="Yes")"), std::string::npos);
    EXPECT_EQ(mBoundPlatform.mFile, "");

    SaveAs("obxt", templatePath, 0);
    EXPECT_EQ(mBoundPlatform.mFile, templatePath);
    // The same document was just saved as a template, so the "No" shows that the mark follows the
    // chosen format and not the previous save.
    SaveAs("obx", Path("Sitcom.obx"), 0);
    EXPECT_FALSE(OBXMLDocument::IsTemplateFile(OBFileSpec(Path("Sitcom.obx"))));
    EXPECT_NE(Read(Path("Sitcom.obx")).find(R"(Template="No")"), std::string::npos);

    mDocument->ReadFromXML(OBFileSpec(templatePath));
    EXPECT_TRUE(mDocument->IsStationery());
}

TEST_F(OBSPDocumentXMLTest, SavingAScriptLeavesABackupCopyAndSavingACopyOfItNone)
{
    const OBDirectory backups = OBBackupMgr::GetDirectory();
    // Counted first because the folder may already hold backups; only the difference matters, none
    // for the copy and one for the save.
    const std::int32_t before = OBBackupMgr::CountBackupFiles(backups);
    SaveAs("obx", Path("Copy.obx"), 1);
    EXPECT_EQ(OBBackupMgr::CountBackupFiles(backups), before);
    SaveAs("obx", Path("Pilot.obx"), 0);
    EXPECT_EQ(OBBackupMgr::CountBackupFiles(backups), before + 1);
}

TEST_F(OBSPDocumentXMLTest, ARefusedFileIsNotADocumentAndLeavesTheScriptAsItWas)
{
    mDocument->GetSPText()->TypeText("FADE IN:");
    const std::string path = Path("Damaged.obx");
    // The root element is well formed, but no element is closed. The unnamed stream closes at the
    // end of the statement, so the text is on disk before the read.
    std::ofstream(path) << R"(<Ombrel Version="1" DocumentType="Script" Template="No"><Content><Paragraph>)";
    EXPECT_THROW(mDocument->ReadFromXML(OBFileSpec(path)), OBNotAOmbrelFileException);
    EXPECT_THROW(mDocument->ReadFromXML(OBFileSpec(Path("Missing.obx"))), OBNotAOmbrelFileException);
    // Checked after both failed reads, so neither may have cleared or partly replaced the text.
    EXPECT_EQ(TextOf(*mDocument), "FADE IN:");
}

} // namespace
