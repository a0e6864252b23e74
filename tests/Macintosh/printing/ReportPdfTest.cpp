// Reports as the user prints them: the result document saved as PDF and read back with pdftotext, for the title, the
// header from the second page on, the date in every footer and scene lines cut to leave room for their pages.
#include "Common/exporters/OBTextToPDFExportObject.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ReportPdfTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        MacEngineFixture::SetUp();
        InstallMemoryPrefs();
        mScript = std::make_unique<OBScript>();
        mScript->CompleteElements();
        Text().SetFrame({72, 72, 540, 720});
        mDocument = std::make_unique<OBRTDocument>(&mPlatform);
    }
    void TearDown() override
    {
        mDocument.reset();
        mScript.reset();
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    void Fill(const ScriptParagraphList& paragraphs) { SetScriptParagraphs(*mScript, paragraphs); }
    // JOHN and MARY in turn, one exchange a scene.
    void FillScenes(int count)
    {
        ScriptParagraphList paragraphs;
        for (int scene = 1; scene <= count; ++scene) {
            paragraphs.emplace_back(OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene) + " - DAY");
            paragraphs.emplace_back(OBElement::kCharacter, "JOHN");
            paragraphs.emplace_back(OBElement::kDialogue, "Damn, it rains.");
            paragraphs.emplace_back(OBElement::kCharacter, "MARY");
            paragraphs.emplace_back(OBElement::kDialogue, "It does.");
        }
        Fill(paragraphs);
    }
    QStringList SavedPages(std::int32_t kind, OBReportPrefs& prefs)
    {
        OBReportImp::Create(kind, Text(), *mDocument->GetText(), prefs, "Pilot.obx")->Run();
        const QString path = mFolder.filePath("Report.pdf");
        OBTextToPDFExportObject().Save(mDocument.get(), OBFileSpec(path.toStdString()), 0);
        QStringList pages = OutputOf("pdftotext", {"-layout", path, "-"}).split(QChar(0x0C));
        pages.removeLast();
        return pages;
    }

    // The progress window is no question; nothing else is asked.
    ScriptedResponder mUser;
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBScript> mScript;
    std::unique_ptr<OBRTDocument> mDocument;
    QTemporaryDir mFolder;
};

TEST_F(ReportPdfTest, TheTitleStandsOnPageOneAndTheHeaderFromPageTwoWithTheDateOnEveryPage)
{
    OBHandClock clock;
    const StClockSubstitute hand(clock);
    FillScenes(30);
    OBStatisticsReportPrefs prefs;
    const QStringList pages = SavedPages(2606, prefs);
    ASSERT_GE(pages.size(), 2);
    const QString title = QString::fromStdString("Pilot" + OBReportImp::OmbrelString(276)).toUpper();
    EXPECT_TRUE(pages[0].contains(title)) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QRegularExpression("\\b1\\s*\\n"))) << "no page number on page 1";
    // The header: the title line at the left and the page number at the right margin on one line.
    EXPECT_TRUE(pages[1].contains(QRegularExpression("^\\s*" + QRegularExpression::escape(title) + "\\s{10,}2\\s*$",
                                                     QRegularExpression::MultilineOption)))
        << pages[1].toStdString();
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QRegularExpression("\\s06/15/00\\s*$"))) << page.toStdString();
}

TEST_F(ReportPdfTest, ALongSceneHeadingIsCutSoThatItsPagesStillFit)
{
    const std::string heading = "INT. " + std::string(120, 'W') + " - DAY";
    Fill({{OBElement::kSceneHeading, heading}, {OBElement::kCharacter, "MARY"}, {OBElement::kDialogue, "Hello."}});
    OBCharacterReportPrefs prefs;
    prefs.SetCharacterName("MARY");
    const QStringList pages = SavedPages(OBReportImp::kCharacterReport, prefs);
    ASSERT_FALSE(pages.isEmpty());
    // Cut at its end with an ellipsis, the page text still on the line's right.
    EXPECT_LT(pages[0].count('W'), 120) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QRegularExpression("W\u2026\\s+P\\.1\\s*$", QRegularExpression::MultilineOption)))
        << pages[0].toStdString();
}

} // namespace
