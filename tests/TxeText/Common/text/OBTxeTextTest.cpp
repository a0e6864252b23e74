/*
 * Checks what a text does around its editing: how it batches change reports, plugs into sockets,
 * holds back drawing, treats its engine document and carries its settings along. A change is
 * passed as bits to NotifyChanged, may wait while the window stays the same, and goes out with the
 * next immediate report or when OBTimeHandler dispatches. mListener keeps the values in the order
 * they arrive, so the tests see both the merged bits and their grouping.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"
#include "tests/TxeText/Common/RecordingListener.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Common/text-services/OBTextProcessor.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"

#include <memory>
#include <vector>

namespace {

// Waiting changes are grouped by window, so a test can give the text a surface on a window of its
// own choosing.
OBPaintSurface SurfaceShowing(OBSurfaceWindow& window)
{
    return OBPaintSurface(std::make_unique<TestSurface>(&window));
}

using OBTxeTextTest = SingleTextFixture;

TEST_F(OBTxeTextTest, ChangesWaitingForTheSameWindowGoOutTogetherWithTheNextImmediateOne)
{
    mText->NotifyChanged(1, false);
    mText->NotifyChanged(1, false);
    mText->NotifyChanged(4, true);

    // The bits are joined by or, so 1, 1 and 4 make a single report of 5.
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{5}));
}

TEST_F(OBTxeTextTest, ScrollingAloneIsReportedAtOnce)
{
    // No immediate flag and no dispatch, yet the value 8 does not wait.
    mText->NotifyChanged(8, false);
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{8}));
}

TEST_F(OBTxeTextTest, AChangeForAnotherWindowSendsTheWaitingOneAlone)
{
    NoWindow windowA;
    NoWindow windowB;
    mText->SetPaintSurface(SurfaceShowing(windowA));
    mText->NotifyChanged(65, false);
    mText->SetPaintSurface(SurfaceShowing(windowB));
    mText->NotifyChanged(4, true);

    // Merged they would be 69; the change of window sends 65 first and on its own.
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{65, 4}));
}

// Regression: an edit reported without the immediate flag used to wait for a scroll, so the document stayed
// unmodified.
TEST_F(OBTxeTextTest, NothingStaysPendingAfterTheEvent)
{
    mText->NotifyChanged(65, false);
    EXPECT_TRUE(mListener.values.empty());
    OBTimeHandler::Dispatch();

    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{65}));
    // A second dispatch shows that the first delivery emptied what was waiting.
    OBTimeHandler::Dispatch();
    EXPECT_EQ(mListener.values.size(), 1u);
}

TEST_F(OBTxeTextTest, SwitchedOffNotificationsForgetWhatWasWaiting)
{
    mText->NotifyChanged(1, false);
    mText->SetNotificationsEnabled(false);
    // Dropped, not put off: neither this change nor the 1 waiting from before comes out once
    // reports are on again.
    mText->NotifyChanged(4, true);
    mText->SetNotificationsEnabled(true);
    OBTimeHandler::Dispatch();

    EXPECT_TRUE(mListener.values.empty());
}

TEST_F(OBTxeTextTest, ReadingReportsNoChange)
{
    OBTxeText source(nullptr, nullptr);
    Insert(source.EngineDocument(), "Read quietly");
    OBMemObject memory;
    {
        OBODataStream output(memory);
        output.WriteObject(source);
    }
    Insert(mText->EngineDocument(), "Replaced");
    mListener.values.clear();
    memory.SetPosition(0);
    OBIDataStream input(memory);
    input.ReadObject(*mText);
    OBTimeHandler::Dispatch();

    EXPECT_EQ(Text(*mText), "Read quietly");
    EXPECT_TRUE(mListener.values.empty());
}

TEST_F(OBTxeTextTest, AFailedWriteLeavesChangesReported)
{
    class FullStream : public OBODataStream {
    public:
        using OBODataStream::OBODataStream;
        // Throws at the first bytes, so Write is left by an exception, after which changes must
        // still be reported.
        void WriteBytes(const void*, std::int32_t) override { throw OBFileException("The disk is full."); }
    };
    OBMemObject memory;
    FullStream output(memory);
    EXPECT_THROW(mText->Write(output), OBFileException);
    mText->NotifyChanged(1, true);

    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{1}));
}

TEST_F(OBTxeTextTest, ATextInTwoSocketsLeavesBothEmptyWhenItGoes)
{
    OBSocket<OBTxeText> first;
    OBSocket<OBTxeText> second;
    OBSocket<OBTxeText> detached;
    {
        // The sockets outlive this inner block, so what they hold after the text is gone can be
        // looked at.
        OBTxeText text(nullptr, nullptr);
        text.PlugInto(first);
        text.PlugInto(second);
        text.PlugInto(detached);
        text.Unplug(detached);
        EXPECT_EQ(first.GetPlug(), &text);
        EXPECT_EQ(detached.GetPlug(), nullptr);
        // A pane that lets go may hold something else by the time the text dies.
        detached.SetPlug(mText.get());
    }
    EXPECT_EQ(first.GetPlug(), nullptr);
    EXPECT_EQ(second.GetPlug(), nullptr);
    EXPECT_EQ(detached.GetPlug(), mText.get());
}

TEST_F(OBTxeTextTest, DrawingSuppressionNestsAndNeverGoesBelowZero)
{
    // A resume without a suppress must not count down to -1, or the single SuppressDrawing below
    // would only bring the count back to 0 and drawing would stay on.
    mText->ResumeDrawing(true);
    EXPECT_FALSE(mText->IsDrawingSuppressed());
    mText->SuppressDrawing();
    EXPECT_TRUE(mText->IsDrawingSuppressed());
    EXPECT_EQ(mText->EffectiveDrawMode(kTxeDrawDefault), 0);
    mText->ResumeDrawing(true);
    EXPECT_FALSE(mText->IsDrawingSuppressed());
    EXPECT_EQ(mText->EffectiveDrawMode(kTxeDrawDefault), kTxeDrawDefault);
}

TEST_F(OBTxeTextTest, APaneIsAskedToPrepareForAChangeOnlyWhileDrawingIsOn)
{
    struct CountingPane : OBDrawPrepMgr {
        void PrepareToDraw() override { ++prepared; }
        void FinishDrawing() override {}
        int prepared = 0;
    } pane;
    // Three calls, one preparation: here no pane is set, the second call falls while drawing is
    // suppressed, and only the last reaches the pane.
    mText->NotifyWillChange();
    mText->SetDrawPrepMgr(&pane);
    mText->SuppressDrawing();
    mText->NotifyWillChange();
    mText->ResumeDrawing(false);
    mText->NotifyWillChange();

    EXPECT_EQ(pane.prepared, 1);
}

TEST_F(OBTxeTextTest, ANewEmptyTextIsInTheApplicationFontWithNoUndoEntry)
{
    OBUndoMgr undo;
    OBTxeText text(&undo, nullptr);

    EXPECT_EQ(FontNameAt(text.EngineDocument(), 0), "Courier Ombrel");
    // The font is set during construction, and that must not show up as something to undo.
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(OBTxeTextTest, ABorrowedDocumentKeepsItsOwnHooks)
{
    const txeMemory document = txeNewDocument(OBTxeEngineGlobals());
    txeHookTable before;
    txeGetDocumentHooks(&before, document);
    {
        OBTxeText text(document, OBTxeOwnership::Borrowed, nullptr, nullptr);
        txeHookTable after;
        txeGetDocumentHooks(&after, document);
        EXPECT_EQ(after.OffsetsShiftedHook, before.OffsetsShiftedHook);
    }
    // The text only borrowed the document, so the test disposes of it, and does so after the text
    // is gone.
    txeDisposeDocument(document);
}

TEST_F(OBTxeTextTest, IgnoredRangesFollowInsertionsAndDeletions)
{
    Insert(mText->EngineDocument(), "Teh cat sat");
    mText->SpellIgnoreLists().mIgnoredRanges.Add({4, 7});
    Insert(mText->EngineDocument(), "Fat, ", 0);
    // Five characters put in before the range move its ends from 4 and 7 to 9 and 12.
    EXPECT_EQ(*mText->SpellIgnoreLists().mIgnoredRanges.begin(), (OBGenericRange<int>{9, 12}));

    // Covers the range and the blank on each side of it; a range deleted whole is taken out of the
    // list, not kept as an empty one.
    const txeOffsetPair covering{8, 13};
    txeDeleteRange(mText->EngineDocument(), &covering, kTxeDrawNone);
    EXPECT_EQ(mText->SpellIgnoreLists().mIgnoredRanges.size(), 0u);
}

TEST_F(OBTxeTextTest, TheTextsProcessorsHearOfItsEdits)
{
    class QueueingProcessor : public OBTextProcessor {
    public:
        explicit QueueingProcessor(OBTxeText& text) : OBTextProcessor(&text, Registration::Registered) {}
        using OBTextProcessor::QueuedWork;

    protected:
        void ProcessRange(const OBGenericRange<int>&, std::vector<OBGenericRange<int>>&) override {}
    } processor(*mText);
    Insert(mText->EngineDocument(), "INT. HOUSE");

    EXPECT_TRUE(processor.QueuedWork().Overlaps({0, 10}));
}

TEST_F(OBTxeTextTest, SettingsTravelWithTheTextAndACopyTakesThem)
{
    Insert(mText->EngineDocument(), "Notes");
    mText->SetInvisiblesColor(OBColor::LightGray());
    mText->SetDocumentLeading(OBDocumentLeading::Loose);
    const OBTxeText copy(*mText);

    EXPECT_EQ(Text(copy), "Notes");
    EXPECT_EQ(copy.InvisiblesColor(), OBColor::LightGray());
    EXPECT_EQ(copy.DocumentLeading(), OBDocumentLeading::Loose);
}

TEST_F(OBTxeTextTest, AFrameOfTheSameSizeMovesThePageAndAnotherSizeReplacesIt)
{
    const auto pageBounds = [&] {
        // Looks up pageArea anew on each call, as a new frame size may put another shape in its
        // place.
        txeRect bounds;
        txeShapeBounds(&bounds, txeMemoryUse<txeDocument>(mText->EngineDocument())->pageArea);
        return bounds;
    };
    EXPECT_EQ(pageBounds(), (txeRect{0, 0, 100, 100}));
    mText->SetFrame({10, 20, 110, 120});
    // The engine's rectangle runs top, left, bottom, right and the frame left, top, right, bottom,
    // so the pairs swap.
    EXPECT_EQ(pageBounds(), (txeRect{20, 10, 120, 110}));
    mText->SetFrame({0, 0, 300, 50});
    EXPECT_EQ(pageBounds(), (txeRect{0, 0, 50, 300}));
}

TEST_F(OBTxeTextTest, OperationsNotOfferedYetSayWhichOneIsMissing)
{
    try {
        // Has to throw: returning reaches FAIL, and an exception of another type is not caught
        // here and fails the test as well.
        mText->GetState();
        FAIL();
    } catch (const OBAssert& error) {
        EXPECT_NE(error.GetMessage().find("GetState"), std::string::npos);
    }
}

} // namespace
