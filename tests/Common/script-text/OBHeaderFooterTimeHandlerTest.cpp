// The refresh of a script's page decorations: armed by changes of content or appearance, fired once 25 ticks
// later, redrawing the decorations of the pages from the earliest recorded place on while the text is active.
#include "Common/script-text/OBHeaderFooterTimeHandler.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "tests/Common/OBScriptFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

class RecordingWindow : public NoWindow {
public:
    void InvalidateRect(const OBGenericRect<int>& rect) override { mInvalidated.push_back(rect); }
    std::vector<OBGenericRect<int>> mInvalidated;
};

class OBHeaderFooterTimeHandlerTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        // The user last acted at the start of this test's clock, not at a time of another test's.
        OBEvent::SetLastActionTicks(OBClock::Time{0});
        mText = mScript->GetText();
        // The surface reports to mWindow, and the area is tall, so that the decorations to be
        // redrawn are not cut away as invisible.
        mText->SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&mWindow, OBGenericRect<int>{0, 0, 800, 5000})));
        mText->SetVisibleArea({0, 0, 800, 5000});
        Insert(mText->EngineDocument(), "A scene.\rSome action.\rMore action.");
        // What setting the text up armed fires first.
        Advance(OBHeaderFooterTimeHandler::kDelay);
        mWindow.mInvalidated.clear();
    }
    const OBHeaderFooterTimeHandler& Handler() const { return mText->HeaderFooterTimeHandler(); }
    // Time stands still between calls, and moving the clock alone fires nothing: the dispatch is
    // what runs the handlers that have come due.
    void Advance(OBClock::Time by)
    {
        mClock.Advance(by);
        OBTimeHandler::Dispatch();
    }

    // The clock is declared before its substitute, which refers to it, so it is built first and
    // destroyed last. Both exist before SetUp makes the script.
    OBHandClock mClock;
    StClockSubstitute mSubstitute{mClock};
    RecordingWindow mWindow;
    OBSPText* mText = nullptr;
};

// The flags 2 and 8, alone or together, leave the handler at rest, while 4 arms it. The other
// tests arm it with 1 and with 65, which is 64 and 1.
TEST_F(OBHeaderFooterTimeHandlerTest, OnlyChangesOfContentOrAppearanceArmIt)
{
    for (const std::uint32_t flags : {2u, 8u, 2u | 8u})
        mText->NotifyChanged(flags, true);
    EXPECT_FALSE(Handler().IsArmed());
    mText->NotifyChanged(4, true);
    EXPECT_TRUE(Handler().IsArmed());
}

// A tick is a sixtieth of a second, so 25 of them are 416.7 ms, rounded up to 417. Nothing may
// happen at 416, and the one millisecond more fires it. The firing also uses up the recorded
// place, which goes back to -1.
TEST_F(OBHeaderFooterTimeHandlerTest, ABurstOfChangesRedrawsTheDecorationsOnce25TicksLater)
{
    EXPECT_EQ(OBHeaderFooterTimeHandler::kDelay, 417ms);
    mText->Activate(true);
    mText->SetRepaginateFrom(9);
    mText->NotifyChanged(65, true);
    mText->NotifyChanged(1, true);

    Advance(416ms);
    EXPECT_TRUE(mWindow.mInvalidated.empty());
    Advance(1ms);
    EXPECT_FALSE(mWindow.mInvalidated.empty());
    EXPECT_EQ(mText->GetRepaginateFrom(), -1);
    EXPECT_FALSE(Handler().IsArmed());

    mWindow.mInvalidated.clear();
    Advance(1000ms);
    EXPECT_TRUE(mWindow.mInvalidated.empty()) << "fired once";
}

TEST_F(OBHeaderFooterTimeHandlerTest, AFiringWhileInactiveRedrawsNothingKeepsThePlacesAndDisarms)
{
    mText->Activate(false);
    // The two places must survive the firing, so that a later one, with the text active again,
    // still knows how far back to redraw. Only that second firing resets them.
    mText->SetLaidOutFrom(3);
    mText->SetRepaginateFrom(9);
    mText->NotifyChanged(1, true);

    Advance(OBHeaderFooterTimeHandler::kDelay);
    EXPECT_TRUE(mWindow.mInvalidated.empty());
    EXPECT_EQ(mText->GetLaidOutFrom(), 3);
    EXPECT_EQ(mText->GetRepaginateFrom(), 9);
    EXPECT_FALSE(Handler().IsArmed());

    mText->Activate(true);
    mText->NotifyChanged(1, true);
    EXPECT_TRUE(Handler().IsArmed()) << "the next change arms it again";
    Advance(OBHeaderFooterTimeHandler::kDelay);
    EXPECT_FALSE(mWindow.mInvalidated.empty());
    EXPECT_EQ(mText->GetLaidOutFrom(), -1);
}

} // namespace
