/*
 * Saves a document through the save-as format classes and checks the files left in a temporary
 * folder. The saving tests fill the fixture document's script, call Save, then read the folder
 * back. The HTML format asks a question while it saves, so the answers must be queued in the
 * responder before the call. The scripts are long enough to pass a page or the split length;
 * shorter ones would leave nothing to check.
 */
#include "Common/exporters/OBExportFormats.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace {

class OBExportFormatsTest : public SPDocumentFixture {
protected:
    // Walks a directory iterator to its end, so it counts the entries directly inside the folder;
    // a subfolder would count as one.
    std::int32_t FileCount() const
    {
        return static_cast<std::int32_t>(std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                                                       std::filesystem::directory_iterator()));
    }

    TemporaryFolder mFolder;
    ScriptedResponder mResponder;
};

TEST_F(OBExportFormatsTest, EachFormatHasItsExtension)
{
    const std::pair<std::shared_ptr<OBSaveAsFormatImp>, const char*> formats[] = {
        {std::make_shared<OBTextOnlyFormat>(), "txt"},
        {std::make_shared<OBTextOnlyWithLayoutFormat>(), "txt"},
        {std::make_shared<OBAvidScriptBasedEditingFormat>(), "txt"},
        {std::make_shared<OBHTMLDocumentFormat>(), "html"},
        {std::make_shared<OBRichTextFormat>(), "rtf"},
        {std::make_shared<OBMovieMagicFormat>(), "sex"},
        {std::make_shared<OBFileConverterFormat>(), "fcf"},
    };
    for (const auto& [format, extension] : formats)
        EXPECT_EQ(format->GetExtension(), extension);
}

TEST_F(OBExportFormatsTest, SavingAsTextWritesTheDocumentsScript)
{
    mDocument->GetSPText()->InsertString("FADE IN:", OBRangeSpec(0));
    OBTextOnlyFormat().Save(mDocument.get(), OBFileSpec(mFolder.Path() + "script.txt"), 0);
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "script.txt"), "FADE IN:");
}

TEST_F(OBExportFormatsTest, TextWithLayoutBreaksPagesUnderTheirHeadersAndNumbersScenes)
{
    std::string text = "INT. HOUSE";
    for (int line = 1; line < 200; ++line)
        text += "\rLine " + std::to_string(line);
    OBSPText& script = *mDocument->GetSPText();
    script.InsertString(text, OBRangeSpec(0));
    script.SetStyleSheetID(
        mDocument->GetScript().GetElements().GetSceneHeading()->GetParagraphSpec().GetStyleSheetID(),
        OBRangeSpec(0, 1));
    // The mark sits at the heading's first offset, and the pattern below expects its 7 on both
    // sides of the heading.
    script.Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Number, "7", OBTextPosition(0));
    // With no header on the first page, the first header in the file follows the first form feed
    // and so must read 2.
    script.HeaderMgr().SetHeaderOnFirstPage(false);
    OBTextOnlyWithLayoutFormat().Save(mDocument.get(), OBFileSpec(mFolder.Path() + "layout.txt"), 0);

    const std::string written = TemporaryFolder::Read(mFolder.Path() + "layout.txt");
    EXPECT_TRUE(std::regex_search(written, std::regex("(^|\n) +7 +INT\\. HOUSE +7\r\n"))) << written.substr(0, 200);
    const std::size_t feed = written.find('\f');
    // The test has to stop here if no feed is found, because taking a substring at npos throws.
    ASSERT_NE(feed, std::string::npos);
    EXPECT_TRUE(std::regex_search(written.substr(feed + 1, 200), std::regex("^ +2\\.\r\n")))
        << written.substr(feed, 200);
}

TEST_F(OBExportFormatsTest, TheHTMLFormatSplitsOnlyWhenTheUserAgrees)
{
    std::string text = "INT. HOUSE";
    // The number is appended to either text, so paragraph 610 reads INT. GARDEN610. It lies past
    // 600 lines and still leaves about 800 characters to write, which is enough for a second file.
    for (int line = 1; line < 700; ++line)
        text += (line == 610 ? "\rINT. GARDEN" : "\rLine ") + std::to_string(line);
    OBSPText& script = *mDocument->GetSPText();
    script.InsertString(text, OBRangeSpec(0));
    const OBStyleSheetID heading =
        mDocument->GetScript().GetElements().GetSceneHeading()->GetParagraphSpec().GetStyleSheetID();
    script.SetStyleSheetID(heading, OBRangeSpec(0, 1));
    const std::int32_t garden = static_cast<std::int32_t>(text.find("INT. GARDEN"));
    script.SetStyleSheetID(heading, OBRangeSpec(garden, garden + 1));

    // The answers are used in order, one for each Save: after the cancel the script stays in one
    // file, after the OK script1.html appears beside the replaced script.html.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel).Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    OBHTMLDocumentFormat().Save(mDocument.get(), OBFileSpec(mFolder.Path() + "script.html"), 0);
    EXPECT_EQ(FileCount(), 1);
    OBHTMLDocumentFormat().Save(mDocument.get(), OBFileSpec(mFolder.Path() + "script.html"), 0);
    EXPECT_EQ(FileCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() + "script1.html"));
}

} // namespace
