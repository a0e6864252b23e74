// The workspace over real script windows: their front-to-back order decides what is stored, and the untitled script
// beside them is left out.
#include "Core/Macintosh/base/OMWorkspaceHelper.h"

#include "Core/Common/documents/OBWorkspace.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBPreference.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OMWorkspaceHelperTest : public ScriptDocumentFixture {
protected:
    // The fixture closes the one script it made.
    void TearDown() override
    {
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open) {
            if (document != mDocument->GetDocument())
                document->Close();
        }
        ScriptDocumentFixture::TearDown();
    }
    // A script saved under the name and opened in its window.
    OMSPDocument& OpenSaved(const std::string& name)
    {
        const OBFileSpec file(mFolder.Path() + name);
        Script().WriteToFileSpec(file);
        OMSPDocument* document = OMSPDocument::Make(&mApp, file);
        EXPECT_NE(document, nullptr);
        return *document;
    }
    std::string Stored(int position) const
    {
        OBFile file(OBFileSpec(std::string("/")));
        OBPreference().GetFile(OBWorkspace::KeyFor(position), file);
        return file.GetPath() == "/" ? std::string() : file.GetPath().substr(mFolder.Path().size());
    }

    TemporaryFolder mFolder;
};

TEST_F(OMWorkspaceHelperTest, WindowsCABFrontToBackAreStoredBAC)
{
    OMSPDocument& a = OpenSaved("A.obx");
    OMSPDocument& b = OpenSaved("B.obx");
    OMSPDocument& c = OpenSaved("C.obx");
    for (OMSPDocument* document : {&b, &a, &c})
        document->GetSPWindow()->Select();
    ASSERT_NE(OBWorkspaceHelper::Instance(), nullptr);
    EXPECT_EQ(OBWorkspaceHelper::Instance()->GetWindowIndex(*c.GetDocument()), 0);

    OBWorkspace().Save();
    EXPECT_EQ(Stored(1), "B.obx");
    EXPECT_EQ(Stored(2), "A.obx");
    EXPECT_EQ(Stored(3), "C.obx");
    EXPECT_EQ(Stored(4), "");
}

} // namespace
