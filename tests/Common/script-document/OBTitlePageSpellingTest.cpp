// The default title page checked for spelling on the English dictionary that ships: its centred lines are no
// sentences, so none of its small words is a capitalisation problem, wherever a check begins.
#include "Common/rich-text/OBRTText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/TestPaths.h"

#include <filesystem>

namespace {

// Runs a spelling engine on the dictionary folder of the source tree, while the engine's user
// folder lies in a temporary folder, so a run leaves the tree's own files out of it.
class OBTitlePageSpellingTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // Two parent steps up from the test data folder, then down into resources/spelling; moving
        // either folder breaks this path.
        const std::filesystem::path root = std::filesystem::path(TestPaths::DataFolder()).parent_path().parent_path();
        mEngine = std::make_unique<OBProxSpellCheckEngine>(std::make_unique<NullSpellingHost>(),
                                                           OBSpellingDataFolder(root / "resources" / "spelling"),
                                                           std::filesystem::path(mTemporary.Path()) / "user");
        mEngine->Open();
    }
    void TearDown() override
    {
        // The engine goes while the temporary folder with its user files still exists, and before
        // the base fixture is taken down.
        mEngine.reset();
        SPDocumentFixture::TearDown();
    }

    TemporaryFolder mTemporary;
    std::unique_ptr<OBProxSpellCheckEngine> mEngine;
};

} // namespace

TEST_F(OBTitlePageSpellingTest, NoWordOfTheDefaultTitlePageIsAProblemWhereverTheCheckBegins)
{
    OBRTText& page = mDocument->GetTitlePage();
    OBTxeTextSpellMgr checker(&page, {});
    // Without this check a missing dictionary could let the loop pass with nothing examined.
    ASSERT_TRUE(mEngine->IsSpellingAvailable());
    const std::string all = page.GetText(OBDocumentRangeSpec(), false, false);
    for (int start = 0; start < page.TextLength(); ++start) {
        // A check starts only at 0 or just after a "\r": in "AB\rCD" at 0 and 3.
        if (start > 0 && all[static_cast<std::size_t>(start - 1)] != '\r')
            continue;
        // Clears what the previous round left as context, so each start is judged by itself.
        OBSpellCheck::ResetContext(0);
        const OBSpellResult found = checker.FindNextProblem(OBRangeSpec(start, page.TextLength()), 0);
        EXPECT_EQ(found, OBSpellResult::None())
            << "from " << start << ": " << all.substr(static_cast<std::size_t>(found.mRange.mStart), 12);
    }
}
