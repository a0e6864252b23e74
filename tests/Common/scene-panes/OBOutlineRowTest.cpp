// Scene items drawn offscreen in the pane's font and read back as pixels.
#include "Common/elements/OBElement.h"
#include "Common/scene-panes/OBIndexCard.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "platform/drawing/DrawingPort.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace {

using OBSceneItemFonts::HeadingFont;

constexpr int kWidth = 300;
// Loaded from this fixed path; addApplicationFont answers -1 when it cannot load the file, and
// SetUp then fails.
constexpr char kSansFile[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// A colour with channels from 0 to 255. The stream operator below lets a failed comparison print
// the values.
struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// Draws rows and cards on an in-memory image and reads single pixels back. A font table with two
// known names replaces the installed fonts, so that the choice of face does not depend on the
// machine.
class OBOutlineRowTest : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        ASSERT_GE(QFontDatabase::addApplicationFont(kSansFile), 0);
        auto* mapping = new OBFontMappingMgr; // the guard deletes it
        mapping->SetFontTable(&mInstalled);
    }

    // The row of the scene drawn on a fresh image; answers the row.
    std::unique_ptr<OBOutlineRow> Draw(std::int32_t scene, OBSceneItemState state, OBOutlineLines lines = {})
    {
        // A new image for each call keeps pixels of an earlier row out of the checks. Read the
        // returned row's frames before the next Draw, which replaces the image they describe.
        mImage = std::make_unique<Drawing::ImagePort>(kWidth, 200);
        auto row = std::make_unique<OBOutlineRow>(scene, kWidth, mScript.get(), ImageGraphics(), mPane->GetFontSpec(),
                                                  state, lines, 0, 0);
        row->Draw();
        return row;
    }
    // Wraps the current image, so mImage must be set first, by Draw or by the test itself.
    OBGraphics ImageGraphics() { return OBGraphics(std::make_unique<OMGraphicsImp>(*mImage)); }
    Rgb At(int x, int y) const
    {
        const Drawing::Color color = mImage->PixelAt(Drawing::Point{x, y});
        // Drawing colours have 16 bits a channel; the shift keeps the upper eight, so 32896
        // becomes 128.
        return {color.red >> 8, color.green >> 8, color.blue >> 8};
    }
    // Pixels in the rectangle that are not the colour.
    int OtherThan(const Rgb& colour, const OBGenericRect<int>& rect) const
    {
        // Adds one for each differing pixel. The right and bottom edges lie outside the rectangle
        // and are not read.
        int other = 0;
        for (int y = rect.Top(); y < rect.Bottom(); ++y)
            for (int x = rect.Left(); x < rect.Right(); ++x)
                other += At(x, y) != colour;
        return other;
    }
    // How many pixels in from the left edge the frame colour runs, halfway down the row.
    int FrameWidth(const OBGenericRect<int>& frame, const Rgb& colour) const
    {
        // Starts at x = 1 because column 0 is the white edge. The count ends at the first pixel of
        // another colour, so the face must differ from the frame.
        int width = 0;
        while (At(1 + width, frame.Bottom() / 2) == colour)
            ++width;
        return width;
    }

    const StSingletonSetAside<OBFontMappingMgr> mMappingAside;
    OBFontTable mInstalled{{"Courier Ombrel", "Liberation Sans"}};
    std::unique_ptr<Drawing::ImagePort> mImage;
};

TEST_F(OBOutlineRowTest, CardFacesTakeThePalerFormOfTheirColour)
{
    // Appended to the named colours, this one is reached as index 8. Its face is expected at full
    // strength, 32896 >> 8 = 128, unlike the pale faces of indexes 4 and 1.
    Text().Data().Data().mNamedColors.emplace_back("Teal", OBColor(0, 32896, 32896));
    const std::vector<std::pair<std::int32_t, Rgb>> cases = {
        {0, {255, 255, 255}}, {4, {192, 239, 189}}, {1, {251, 193, 193}}, {8, {0, 128, 128}}};
    for (const auto& [color, face] : cases) {
        mScript->GetScene(2).SetColorIndex(color);
        Draw(2, OBSceneItemState::None);
        // An unselected row has its white edge at x = 0 and its frame at x = 1 and 2, so x = 3 is
        // the first column of the face.
        EXPECT_EQ(At(3, 20), face) << "colour " << color;
    }
}

TEST_F(OBOutlineRowTest, FramesShowSelectionAndTheTargetPane)
{
    const Rgb dark{38, 38, 38};
    const Rgb grey{128, 128, 128};
    struct Case {
        OBSceneItemState state;
        Rgb colour;
        int width;
    };
    // Selection alone sets the width, 4 against 2. The dark colour needs both states; either one
    // by itself gives grey.
    const Case cases[] = {{OBSceneItemState::Selected | OBSceneItemState::Target, dark, 4},
                          {OBSceneItemState::Selected, grey, 4},
                          {OBSceneItemState::Target, grey, 2},
                          {OBSceneItemState::None, grey, 2}};
    for (const Case& c : cases) {
        const auto row = Draw(1, c.state);
        const OBGenericRect<int> frame = row->GetFrame();
        EXPECT_EQ(At(0, frame.Bottom() / 2), (Rgb{255, 255, 255})) << "the white edge";
        EXPECT_EQ(At(1, frame.Bottom() / 2), c.colour);
        EXPECT_EQ(FrameWidth(frame, c.colour), c.width);
        // The first pixel after the frame: x = 5 for a selected row, x = 3 for the others.
        EXPECT_EQ(At(1 + c.width, frame.Bottom() / 2), (Rgb{255, 255, 255})) << "the face";
    }
}

TEST_F(OBOutlineRowTest, ScriptCardsDrawEachParagraphInItsElementsFont)
{
    std::int32_t scene = 0;
    // Looks the scene up by its heading and relies on the fixture having one "INT. TWO"; the loop
    // has no other end.
    while (mScript->GetScene(scene).Text() != "INT. TWO")
        ++scene;
    // Counts pixels whose red exceeds green by more than 100. White, black and grey have equal
    // channels and do not count, and neither do the palest edges of red letters.
    const auto reddish = [&](const OBGenericRect<int>& rect) {
        int count = 0;
        for (int y = rect.Top(); y < rect.Bottom(); ++y)
            for (int x = rect.Left(); x < rect.Right(); ++x)
                count += At(x, y).red > At(x, y).green + 100;
        return count;
    };
    const auto drawCard = [&] {
        mImage = std::make_unique<Drawing::ImagePort>(kWidth, 200);
        OBIndexCard card(scene, {0, 0, kWidth, 200}, mScript.get(), ImageGraphics(), mPane->GetFontSpec(),
                         OBSceneItemState::None, OBCardBody::SceneText);
        card.Draw();
        // The card is drawn before its frame is returned, so reddish(drawCard()) reads the
        // finished image.
        return card.GetSummaryFrame();
    };
    EXPECT_EQ(reddish(drawCard()), 0) << "the action in black";
    // Changes the element's font and leaves the script's text alone; the second card can turn red
    // only by taking its colour from the element.
    Element(kAction).GetFontSpec().SetTextColor(OBColor(65535, 0, 0));
    EXPECT_GT(reddish(drawCard()), 0) << "the action in its element's red";
}

TEST_F(OBOutlineRowTest, AnEmptyHeadingShowsItsPlaceholderOnlyInTheCurrentScene)
{
    // The new scene takes index 2 with an empty heading, and the old scene 2 moves to 3, where it
    // serves as the comparison below.
    mScript->InsertSceneBefore(2);
    ASSERT_EQ(mScript->GetScene(2).Text(), "");
    auto row = Draw(2, OBSceneItemState::Current);
    EXPECT_GT(OtherThan({255, 255, 255}, row->GetHeadingTextFrame()), 0);
    // Selected without Current must leave the heading's area blank; being selected is not enough
    // for the placeholder.
    row = Draw(2, OBSceneItemState::Selected);
    EXPECT_EQ(OtherThan({255, 255, 255}, row->GetHeadingTextFrame()), 0);
    row = Draw(3, OBSceneItemState::None);
    EXPECT_GT(OtherThan({255, 255, 255}, row->GetHeadingTextFrame()), 0) << "a heading draws";
}

TEST_F(OBOutlineRowTest, ARowIsItsHeadingLineAndTwelveWithTheLinesOffAndGrowsWithEach)
{
    auto row = Draw(1, OBSceneItemState::None);
    const OBFontMetrics metrics = ImageGraphics().GetFontMetrics(HeadingFont(mPane->GetFontSpec()));
    // The height of one heading line. With a height of 14 and a leading of 1, for example, it is
    // 14 + 1 + 2 = 17, and a bare row is 17 + 12 = 29.
    const int headingLine = metrics.GetHeight() + metrics.mLeading + 2;
    EXPECT_EQ(row->GetRowHeight(), headingLine + 12);
    EXPECT_EQ(row->GetHeadingLineFrame().mDimension.mHeight, headingLine);
    row = Draw(1, OBSceneItemState::None, {true, true, true});
    // Three extra lines must add more than two heading lines; with a heading line of 17 the row
    // has to be higher than 29 + 34 = 63.
    EXPECT_GT(row->GetRowHeight(), headingLine + 12 + 2 * headingLine);
    EXPECT_GT(row->GetTitleFrame().Top(), row->GetHeadingLineFrame().Bottom()) << "the action line between";
    EXPECT_LT(row->GetTitleFrame().Bottom(), row->GetSummaryFrame().Bottom());
}

TEST_F(OBOutlineRowTest, TheVerdanaPaneFontIsDrawnInTheSansSerifStandIn)
{
    const OBFontSpec pane = mPane->GetFontSpec();
    // Both specs are copies of the pane's with another name, so size and style are the same and a
    // difference in measure comes from the face.
    OBFontSpec sans = pane;
    sans.SetName("Liberation Sans");
    OBFontSpec script = pane;
    script.SetName("Courier Ombrel");
    // Nothing is drawn here; the small image is needed because ImageGraphics measures through it.
    mImage = std::make_unique<Drawing::ImagePort>(10, 10);
    const std::string text = "INT. KITCHEN";
    EXPECT_EQ(ImageGraphics().GetTextDimension(text, pane), ImageGraphics().GetTextDimension(text, sans));
    // Shows that the measure can tell the two faces apart, without which the equality above would
    // prove little.
    EXPECT_NE(ImageGraphics().GetTextDimension(text, pane), ImageGraphics().GetTextDimension(text, script));
}

TEST_F(OBOutlineRowTest, TheActionLineShowsTheScenesFirstActionAfterDialogueInItsCase)
{
    // Scene 0 has dialogue before its action, scene 1 has no action, and scene 2 has one that must
    // not be taken for scene 1's.
    SetScriptParagraphs(*mScript, {{kHeading, "INT. HALL"},
                                   {OBElement::kCharacter, "ANN"},
                                   {OBElement::kDialogue, "Hello."},
                                   {kAction, "She walks in."},
                                   {kHeading, "INT. DOOR"},
                                   {OBElement::kCharacter, "BOB"},
                                   {kHeading, "INT. ROOF"},
                                   {kAction, "Wind."}});
    mScript->SceneListChanged();
    auto row = Draw(0, OBSceneItemState::None, {false, false, true});
    EXPECT_EQ(row->GetFirstActionText(), "She walks in.");
    EXPECT_EQ(Draw(1, OBSceneItemState::None)->GetFirstActionText(), "") << "none, though a later scene has one";
    OBElement& action = Element(kAction);
    // Adds one bit and keeps the styles already set. With it the row answers the action in
    // capitals, though the paragraph itself is unchanged.
    action.GetFontSpec().SetStyle(action.GetFontSpec().GetStyle() | 0x8000);
    EXPECT_EQ(Draw(0, OBSceneItemState::None)->GetFirstActionText(), "SHE WALKS IN.");
}

} // namespace
