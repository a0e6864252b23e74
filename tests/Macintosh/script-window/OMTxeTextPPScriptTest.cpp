// A screenplay text shown in a text pane: the marks of a speech that a page splits are drawn in the pane.
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Macintosh/documents/OMBlankDocument.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Macintosh/OMTxeFactory.h"
#include "TxeText/Macintosh/OMTxeGraphics.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/PanePixels.h"
#include "tests/support/ScriptedResponder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct DrawnText {
    std::string text;
    OBGenericRect<int> rect;
};

// Draws as the program does and remembers the texts drawn in rectangles, which is how pages draw their marks.
class RecordingTxeGraphics : public OMTxeGraphics {
public:
    RecordingTxeGraphics(txeMemory document, std::vector<DrawnText>& drawn) : OMTxeGraphics(document), mDrawn(drawn) {}
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                        const OBFontSpec& font) override
    {
        mDrawn.push_back({text, rect});
        OMTxeGraphics::DrawTextInRect(text, rect, justification, font);
    }

private:
    std::vector<DrawnText>& mDrawn;
};

class RecordingTxeFactory : public OMTxeFactory {
public:
    std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory document) override
    {
        return std::make_unique<RecordingTxeGraphics>(document, drawn);
    }
    std::vector<DrawnText> drawn;
};

class OMTxeTextPPScriptTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        delete OBTxeFactory::Instance();
        mFactory = new RecordingTxeFactory;
        MacEngineFixture::SetUp();
        mDocument = std::make_unique<OMBlankDocument>(mApp, "Untitled", nullptr, [](OMBlankDocument&) {});
    }
    void TearDown() override
    {
        mDocument.reset();
        MacEngineFixture::TearDown();
        delete mFactory;
        new OMTxeFactory;
    }

    OBSPText& Text() const { return *mDocument->GetScript().GetText(); }
    // Replaces the script's text by the paragraphs, each of its element.
    void SetParagraphs(const ScriptParagraphList& paragraphs)
    {
        SetScriptParagraphs(mDocument->GetScript(), paragraphs);
    }
    const DrawnText* Drawn(const std::string& text) const
    {
        for (const DrawnText& drawn : mFactory->drawn)
            if (drawn.text == text)
                return &drawn;
        return nullptr;
    }

    ScriptedResponder mResponder;
    LApplication mApp;
    RecordingTxeFactory* mFactory = nullptr;
    std::unique_ptr<OMBlankDocument> mDocument;
};

TEST_F(OMTxeTextPPScriptTest, ASpeechSplitByAPageShowsMoreAndTheContinuedCueInThePane)
{
    OBMoreContinued marks;
    marks.SetDialogueBottom("(MORE)");
    marks.SetContinuedMarkText("(CONT'D)");
    mDocument->GetScript().SetMoreContinued(marks);
    Text().SetSplitsAtSentences(true);
    std::string action;
    for (int line = 0; line < 46; ++line)
        action += "The rain keeps falling on the old house. ";
    std::string speech;
    for (int sentence = 0; sentence < 30; ++sentence)
        speech += "I waited here all night. ";
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE - NIGHT"},
                   {OBElement::kAction, action},
                   {OBElement::kCharacter, "JOHN"},
                   {OBElement::kDialogue, speech}});
    ASSERT_EQ(Text().PageMarks(0).more, "(MORE)");

    // Brings the end of the first page and the top of the second into the pane, as the wheel does.
    OMTxeTextPP& pane = mDocument->GetTextPane();
    Text().ScrollByPixels(0, -500);
    pane.SetScrollOrigin(Text().ScrollPosition());
    mFactory->drawn.clear();
    mDocument->GetWindow().DrawPanes();

    for (const std::string mark : {"(MORE)", "JOHN (CONT'D)"}) {
        const DrawnText* drawn = Drawn(mark);
        ASSERT_NE(drawn, nullptr) << mark;
        // Ink, not white paper, where the mark was drawn.
        const OBGenericRect<int>& rect = drawn->rect;
        const int area = rect.mDimension.mWidth * rect.mDimension.mHeight;
        EXPECT_LT(PanePixels(pane, qRgb(255, 255, 255), rect), area) << mark;
    }
}

} // namespace
