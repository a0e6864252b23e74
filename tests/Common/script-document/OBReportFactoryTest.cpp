// The report command of a script over a factory whose sheets answer as told and whose documents have no windows: what
// is opened, what it is titled, and that a cancelled sheet opens nothing.
#include "tests/Common/SPDocumentFixture.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/Common/ScriptParagraphs.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBReportFactory.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-reports/OBStoredSettingsReportDialog.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <gtest/gtest.h>

namespace {

// Answers in place of the user: DoDialog returns at once the value fixed at construction, so a
// report runs on from its sheet without a window, while everything else still comes from the base
// class.
class AnsweringSheet : public OBStoredSettingsReportDialog {
public:
    AnsweringSheet(std::int32_t kind, OBSPText& source, std::int32_t answer)
        : OBStoredSettingsReportDialog(kind, source), mAnswer(answer)
    {
    }
    std::int32_t DoDialog() override { return mAnswer; }

private:
    std::int32_t mAnswer;
};

class TitledPlatformDocument : public FakePlatformDocument {
public:
    void SetTitle(const std::string& title) override { mTitle = title; }

    std::string mTitle;
};

// The platform is declared before the document that is given its address, so the document is
// destroyed first and its pointer stays valid for its whole life.
struct OpenedDocument {
    TitledPlatformDocument mPlatform;
    std::unique_ptr<OBTxeDocument> mDocument;
};

// Keeps every document it opens, in order of opening, so that a test can look at titles and
// contents after MakeReport has returned.
class WindowlessReportFactory : public OBReportFactory {
public:
    std::unique_ptr<OBReportDialogImp> CreateReportDialog(std::int32_t kind, OBWindow*, OBSPText& source) override
    {
        // The answer is read when the sheet is made, so a change of mAnswer counts from the next
        // report on.
        return std::make_unique<AnsweringSheet>(kind, source, mAnswer);
    }
    OBReportResult OpenTextResultDocument() override
    {
        return Open([](TitledPlatformDocument* platform) { return std::make_unique<OBRTDocument>(platform); });
    }
    OBReportResult OpenScriptResultDocument() override
    {
        return Open([](TitledPlatformDocument* platform) { return std::make_unique<OBSPDocument>(platform); });
    }

    std::int32_t mAnswer = OBReportDialogImp::kConfirmed;
    std::vector<std::unique_ptr<OpenedDocument>> mOpened;

private:
    // The callable gets the platform and picks the document class. The pair lives on the heap, so
    // the platform's address holds while mOpened grows.
    template <class Make> OBReportResult Open(const Make& make)
    {
        auto opened = std::make_unique<OpenedDocument>();
        opened->mDocument = make(&opened->mPlatform);
        mOpened.push_back(std::move(opened));
        // The result only lends the document; mOpened goes on owning it.
        return {mOpened.back()->mDocument.get(), nullptr};
    }
};

class OBReportFactoryTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        InstallMemoryPrefs();
        // Nothing hands the factory to the document. This pointer is for the tests' own use, and
        // TearDown deletes the factory through OBReportFactory::Instance().
        mFactory = new WindowlessReportFactory;
        OBSPText& text = *mDocument->GetSPText();
        text.InsertText("INT. KITCHEN - DAY", OBRangeSpec(0, text.TextLength()), false, false);
    }
    void TearDown() override
    {
        // The factory goes first, and the report documents it owns with it, while the preferences
        // and the fixture's document still exist.
        delete OBReportFactory::Instance();
        RemoveMemoryPrefs();
        SPDocumentFixture::TearDown();
    }
    std::string Title(std::size_t index) { return mFactory->mOpened.at(index)->mPlatform.mTitle; }
    OBTxeDocument& Opened(std::size_t index) { return *mFactory->mOpened.at(index)->mDocument; }

    WindowlessReportFactory* mFactory = nullptr;
};

TEST_F(OBReportFactoryTest, ACancelledSheetOpensNothing)
{
    mFactory->mAnswer = OBReportDialogImp::kCancelled;
    // All kinds run against the same factory, so a single document opened by one of them makes the
    // check after the loop fail.
    for (const std::int32_t kind : {2600, 2601, 2602, 2604, 2605, 2607})
        mDocument->MakeReport(kind);
    EXPECT_TRUE(mFactory->mOpened.empty());
}

// The stored script report makes a script unless the settings ask for a text.
TEST_F(OBReportFactoryTest, EachReportOpensItsDocumentTitledWithTheScriptsNameAndTheReports)
{
    const struct {
        std::int32_t kind;
        std::int32_t name;
        bool script;
    } cases[] = {{2600, 100, false}, {2601, 369, false}, {2602, 136, true}, {2604, 86, false},
                 {2605, 113, false}, {2607, 370, false}, {2606, 370, false}};
    for (const auto& c : cases) {
        mDocument->MakeReport(c.kind);
        // The pointer difference is the case's index: 0 + 1 expects one document after the first
        // report, 6 + 1 seven after the last. Being an assertion, it also keeps size() - 1 below
        // from wrapping round on an empty list.
        ASSERT_EQ(mFactory->mOpened.size(), static_cast<std::size_t>(&c - cases + 1));
        EXPECT_EQ(Title(mFactory->mOpened.size() - 1), "Pilot - " + OBReportImp::OmbrelString(c.name)) << c.kind;
        OBTxeDocument& opened = Opened(mFactory->mOpened.size() - 1);
        EXPECT_EQ(dynamic_cast<OBSPDocument*>(&opened) != nullptr, c.script) << c.kind;
        EXPECT_EQ(opened.GetText()->RangeOf(OBSelectionRangeSpec()), (OBGenericRange<int>{0, 0})) << c.kind;
    }
    {
        // The block ends this object's life before the report is made, so the output kind has to
        // reach the report through the stored preferences. The same report, 2602, opened a script
        // in the loop above.
        OBScriptReportPrefs text;
        text.SetOutputKind(3);
    }
    mDocument->MakeReport(2602);
    EXPECT_NE(dynamic_cast<OBRTDocument*>(&Opened(mFactory->mOpened.size() - 1)), nullptr);
}

TEST_F(OBReportFactoryTest, TheCharacterReportIsMadeForTheLastCharacterIgnoringCase)
{
    // The expected name stands in the middle, so neither the first nor the last place in the list
    // would give it.
    mDocument->GetSPText()->Data().Data().mSmartTypeCharacters = {OBCharacter("MARY"), OBCharacter("zed"),
                                                                  OBCharacter("ANN")};
    mDocument->MakeReport(OBReportImp::kCharacterReport);
    EXPECT_EQ(Title(0), "Pilot - " + OBReportImp::OmbrelString(482) + " zed");
}

// A typed script's cues are its characters, whether its character list has them or not.
TEST_F(OBReportFactoryTest, TheCharacterReportOfAScriptWithoutACharacterListIsMadeForACuesName)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kCharacter, "ANN"},
                                                 {OBElement::kDialogue, "Hi."},
                                                 {OBElement::kCharacter, "DR. OKAFOR (CONT'D)"},
                                                 {OBElement::kDialogue, "Hello."}});
    // With the list empty the cues are the one source of names left. DR. OKAFOR comes after ANN in
    // the alphabet, and the title shows the name without the cue's (CONT'D).
    mDocument->GetSPText()->Data().Data().mSmartTypeCharacters.clear();
    mDocument->MakeReport(OBReportImp::kCharacterReport);
    EXPECT_EQ(Title(0), "Pilot - " + OBReportImp::OmbrelString(482) + " DR. OKAFOR");
}

} // namespace
