/*
 * Follows a document from creation to disposal, along with the settings, areas and duplicates in
 * between. Documents are named by handles, and tests mostly read them through copied records, so a
 * fresh copy is taken after each change that matters. Counts of live arrays and bytes taken before
 * and after show whether creation, failure and disposal give back what they took. Where layout is
 * concerned, block flags are set by hand first, so that a later change of them tells whether a new
 * layout was asked for.
 */
#include "text-engine/txeDocument.h"

#include "text-engine/txeFailure.h"
#include "tests/text-engine/txeEngineFixtures.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Global because the event callback is a function pointer and its lambda cannot capture the
// fixture. SetUp clears it, so events do not carry over between tests.
std::vector<std::pair<txeMemory, std::int16_t>> gEvents;

class txeDocumentTest : public txeEngineFixture {
protected:
    void SetUp() override
    {
        txeEngineFixture::SetUp();
        gEvents.clear();
        mGlobals.documentEvent = [](txeGlobals*, txeMemory document, std::int16_t event) {
            gEvents.emplace_back(document, event);
        };
    }
    // The result is a snapshot. Later changes to the document's own fields do not appear in it,
    // but the handles in it still lead to the live arrays.
    txeDocument Record(txeMemory document)
    {
        txeDocument record;
        txeGetRecord(document, 0, &record);
        return record;
    }

    template <class Record>
    Record First(txeMemory array, std::int32_t index = 0)
    {
        Record record;
        txeGetRecord(array, index, &record);
        return record;
    }

    // Counts the occupied slots of the memory's array list. Tests compare two counts, so arrays
    // that belong to the globals do not matter.
    std::int32_t LiveArrays()
    {
        std::int32_t live = 0;
        for (std::int32_t slot = 0; slot < mMemory.arraySlots; ++slot)
            live += mMemory.arrayList[slot] != nullptr;
        return live;
    }

    // Makes document creation fail after most of its arrays exist.
    void FailInFontHook()
    {
        // The failure is raised with code kTxeOutOfMemory and argument 42, which the duplication
        // test looks for again.
        mGlobals.defaultHooks.FontHook = [](txeDocument* document, txeFontRecord*) {
            txeThrow(document->globals->memory, kTxeOutOfMemory, 42);
        };
    }

};

TEST_F(txeDocumentTest, NewDocumentHoldsOneOfEachRecordAndEmptyText)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    ASSERT_NE(document, kTxeNoMemory);
    const txeDocument record = Record(document);
    EXPECT_EQ(txeTextSize(document), 0);
    EXPECT_EQ(record.formatVersion, 0x20001);
    EXPECT_EQ(record.self, document);
    EXPECT_EQ(txeGetRecordCount(record.blocks), 1);
    const auto block = First<txeTextBlock>(record.blocks);
    EXPECT_EQ(block.start, 0);
    EXPECT_EQ(block.end, 0);
    EXPECT_EQ(block.flags, 0x4001);
    EXPECT_EQ(txeGetRecordCount(record.styles), 1);
    EXPECT_EQ(txeGetRecordCount(record.paragraphs), 1);
    EXPECT_EQ(txeGetRecordCount(record.fonts), 1);
    EXPECT_EQ(First<txeStyleRecord>(record.styles).useCount, 2);
    EXPECT_EQ(First<txeParRecord>(record.paragraphs).defaultTabSpacing, 24);
    // Even without text there is a closing run, two past the end: 0 + 2. The second mark ends
    // there too.
    EXPECT_EQ(First<txeRun>(record.styleRuns, 1).runStart, 2);
    EXPECT_EQ(First<txeMarkRecord>(record.secondMarks).end, 2);
    EXPECT_EQ(txeGetRecordCount(record.selectionPoints), 2);
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, document);
    EXPECT_EQ(layout.layoutFlags, 0x40u);
    txeColor background;
    txeGetBackgroundColor(&background, document);
    EXPECT_EQ(background, (txeColor{0xFFFF, 0xFFFF, 0xFFFF, 0}));
    EXPECT_EQ(txeGetAttributes(document), kTxeDeviceNotOwned);
    EXPECT_EQ(txeGetUseCount(document), 0);
    EXPECT_EQ(gEvents, (std::vector<std::pair<txeMemory, std::int16_t>>{{document, 1}}));
    txeDisposeDocument(document);
    EXPECT_EQ(gEvents.back(), (std::pair<txeMemory, std::int16_t>{document, 2}));
}

TEST_F(txeDocumentTest, FixedHeightBringsNoWrapAndLineEndsKept)
{
    const txeMemory document = txeCreateDocument(&mGlobals, kTxeCurrentPort, kTxeNoMemory, kTxeNoMemory,
                                                 kTxeNoMemory, kTxeFixedHeight | kTxeDeviceNotOwned);
    // The fixed height brings two more attributes with it, while the kTxeDeviceNotOwned passed in
    // is missing from the result: the caller does not decide that one.
    EXPECT_EQ(txeGetAttributes(document), kTxeFixedHeight | kTxeNoWrap | kTxeLineEndsKept);
    // Asking for the fixed height alone changes nothing, since the two implied attributes are
    // added again before the comparison can matter.
    EXPECT_FALSE(txeSetAttributes(kTxeFixedHeight, document));
    EXPECT_EQ(txeGetAttributes(document), kTxeFixedHeight | kTxeNoWrap | kTxeLineEndsKept);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, SettingAttributesReLaysOutOnlyWhenWrappingOrHiddenTextChange)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    const txeDocument before = Record(document);
    {
        txeMemoryUse<txeTextBlock> blocks(before.blocks);
        // Replaces the flags of a new block, 0x4001, so that their return below shows that the
        // block was marked for layout.
        blocks[0].flags = 0x4;
    }
    EXPECT_FALSE(txeSetAttributes(txeGetAttributes(document), document));
    EXPECT_EQ(First<txeTextBlock>(before.blocks).flags, 0x4);
    EXPECT_TRUE(txeSetAttributes(kTxeNoWrap, document));
    EXPECT_EQ(First<txeTextBlock>(before.blocks).flags, 0x4001);
    EXPECT_EQ(Record(document).changeCounter, before.changeCounter + 1);
    // The document keeps owning, or not owning, its device whatever the caller passes.
    EXPECT_TRUE(txeGetAttributes(document) & kTxeDeviceNotOwned);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, EqualScaleHalvesDrawUnscaled)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    // Both halves of the factor are 0x64, or 100, a ratio of 1. The value given is kept for
    // reading back, while the scaling used for drawing gets a factor of 0. The halves 2 and 1
    // below differ, so that scale is used as given.
    const txeScaling hundred{0, 0, 0x00640064};
    txeSetScale(&hundred, 0, document);
    txeScaling read;
    txeGetScale(&read, document);
    EXPECT_EQ(read.factor, 0x00640064);
    EXPECT_EQ(Record(document).scaling.factor, 0);
    const txeScaling doubled{5, 6, 0x00020001};
    txeSetScale(&doubled, 0, document);
    EXPECT_EQ(Record(document).scaling, doubled);
    EXPECT_EQ(Record(document).device.scaleCopy, doubled);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, LayoutRecordWithoutFixedPageAreaGetsNoLazyPlaceholders)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    txeLayoutRecord layout{};
    // Flag 0x1 on its own comes back as 0x41 and sets an attribute. With 0x5 nothing is added.
    layout.layoutFlags = 0x1;
    txeSetLayoutRecord(&layout, document, txeLayOutAgain::Yes, kTxeDrawNone);
    txeLayoutRecord read;
    txeGetLayoutRecord(&read, document);
    EXPECT_EQ(read.layoutFlags, 0x41u);
    EXPECT_TRUE(txeGetAttributes(document) & 0x2000000);
    layout.layoutFlags = 0x5;
    txeSetLayoutRecord(&layout, document, txeLayOutAgain::No, kTxeDrawNone);
    txeGetLayoutRecord(&read, document);
    EXPECT_EQ(read.layoutFlags, 0x5u);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, DisposingFreesEveryArrayOfTheDocumentEvenInUse)
{
    const std::int32_t arrays = LiveArrays();
    const std::int32_t bytes = mMemory.byteTotal;
    const txeMemory document = txeCreateDocument(&mGlobals, 7, kTxeNoMemory, kTxeNoMemory, kTxeNoMemory, 0);
    const txeDocument record = Record(document);
    // Two uses are left open on purpose. Disposal must free the arrays regardless, and the old
    // styles handle is then refused with an assertion.
    txeUseMemory(record.styles);
    txeUseMemory(document);
    txeDisposeDocument(document);
    EXPECT_EQ(LiveArrays(), arrays);
    EXPECT_EQ(mMemory.byteTotal, bytes);
    EXPECT_THROW(txeGetRecordCount(record.styles), OBAssert);
}

TEST_F(txeDocumentTest, SubDocumentsAndLinkedDocumentGoWithTheirOwner)
{
    const std::int32_t arrays = LiveArrays();
    const txeMemory owner = txeNewDocument(&mGlobals);
    const txeMemory sub = txeNewDocument(&mGlobals);
    const txeMemory linked = txeNewDocument(&mGlobals);
    {
        txeMemoryUse<txeDocument> record(owner);
        // Once stored in these fields, the two documents belong to the owner and must not be
        // disposed separately.
        record->subDocuments[3] = sub;
        record->linkedDocument = linked;
    }
    txeDisposeDocument(owner);
    EXPECT_EQ(LiveArrays(), arrays);
}

TEST_F(txeDocumentTest, DuplicateCopiesAreasSettingsAndOwnsItsLayoutArrays)
{
    const txeRect page{0, 0, 720, 500};
    const txeMemory pageArea = txeNewShape(&mMemory, &page);
    const txeMemory source =
        txeCreateDocument(&mGlobals, kTxeGlobalsDevice, kTxeNoMemory, pageArea, kTxeNoMemory, kTxeHiddenText);
    txeSetAttributes2(0x1000, source);
    txeLayoutRecord layout{};
    layout.layoutFlags = 0x41;
    layout.widowMinimum = 2;
    // The three-record array belongs to the source's layout. The copy needs an array of its own,
    // or disposing the copy would take the source's away; that is why the count is read again
    // after the disposal.
    layout.array33 = txeAllocMemory(&mMemory, 4, 3, 0, txeClearRecords::Yes);
    {
        txeMemoryUse<txeDocument> record(source);
        record->layout = layout;
    }
    const txeMemory copy = txeDuplicateDocument(source);
    const txeDocument duplicate = Record(copy);
    EXPECT_EQ(txeGetAttributes(copy), txeGetAttributes(source));
    EXPECT_EQ(txeGetAttributes2(copy), 0x1000u);
    EXPECT_TRUE(txeShapesEqual(duplicate.pageArea, pageArea));
    EXPECT_EQ(duplicate.extent.right, 500);
    EXPECT_EQ(duplicate.layout.widowMinimum, 2);
    EXPECT_NE(duplicate.layout.array33, layout.array33);
    EXPECT_EQ(txeGetRecordCount(duplicate.layout.array33), 3);
    // Duplicating must give back the use it took of the source. The failing case below checks the
    // same.
    EXPECT_EQ(txeGetUseCount(source), 0);
    txeDisposeDocument(copy);
    EXPECT_EQ(txeGetRecordCount(layout.array33), 3);
    txeDisposeDocument(source);
}

TEST_F(txeDocumentTest, FailedCreationLeavesNothingAndDuplicationReRaises)
{
    // The source has to exist before the hook is set, since creating it would fail afterwards. It
    // is therefore also part of the counts taken next.
    const txeMemory source = txeNewDocument(&mGlobals);
    const std::int32_t arrays = LiveArrays();
    const std::int32_t bytes = mMemory.byteTotal;
    FailInFontHook();
    EXPECT_EQ(txeNewDocument(&mGlobals), kTxeNoMemory);
    EXPECT_EQ(LiveArrays(), arrays);
    EXPECT_EQ(mMemory.byteTotal, bytes);

    txeErrorCode caught = 0;
    // Creation turns the error into an empty handle, but duplication passes it on, with its code
    // and argument intact.
    txeTry(&mMemory, [&] { txeDuplicateDocument(source); }, [&](txeErrorCode code) { caught = code; });
    EXPECT_EQ(caught, kTxeOutOfMemory);
    EXPECT_EQ(mMemory.throwArgument, 42);
    EXPECT_EQ(txeGetUseCount(source), 0);
    EXPECT_EQ(LiveArrays(), arrays);
}

TEST_F(txeDocumentTest, SettingAreasCopiesEveryGivenArea)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    // With top first, the view's corner is 10 down and 20 across, and the origin has the same
    // order. The extent takes its sides, 30 and 530, from the page area.
    const txeRect view{10, 20, 300, 400};
    const txeRect page{0, 30, 700, 530};
    const txeMemory visible = txeNewShape(&mMemory, &view);
    const txeMemory pageArea = txeNewShape(&mMemory, &page);
    txeSetAreas(visible, pageArea, kTxeNoMemory, document);
    const txeDocument record = Record(document);
    EXPECT_TRUE(txeShapesEqual(record.visibleArea, visible));
    EXPECT_TRUE(txeShapesEqual(record.pageArea, pageArea));
    EXPECT_EQ(record.visibleAreaOrigin, (txePoint{10, 20}));
    EXPECT_EQ(record.extent.left, 30);
    EXPECT_EQ(record.extent.right, 530);
    EXPECT_EQ(record.changeCounter, 1);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, MovingThePageAreaMovesLaidOutBlocksInsteadOfReLayingOut)
{
    const txeRect page{0, 0, 700, 500};
    const txeMemory pageArea = txeNewShape(&mMemory, &page);
    const txeMemory document =
        txeCreateDocument(&mGlobals, kTxeGlobalsDevice, kTxeNoMemory, pageArea, kTxeNoMemory, 0);
    const txeDocument record = Record(document);
    {
        txeMemoryUse<txeTextBlock> blocks(record.blocks);
        blocks[0].flags = 0x4;
        blocks[0].bounds = {0, 0, 12, 500};
    }
    // Moves 10 across and 20 down, so {0, 0, 12, 500} becomes {20, 10, 32, 510}. The line records
    // move along, and the flags stay 0x4 because no new layout is needed.
    txeOffsetAreas(10, 20, kTxeMovePageArea, document);
    const auto block = First<txeTextBlock>(record.blocks);
    EXPECT_EQ(block.bounds, (txeRect{20, 10, 32, 510}));
    EXPECT_EQ(block.flags, 0x4);
    EXPECT_EQ(First<txeLineRecord>(block.lineRecords).bounds, (txeRect{20, 10, 20, 10}));
    EXPECT_EQ(Record(document).extent.left, 10);
    txeDisposeDocument(document);
}

TEST_F(txeDocumentTest, ClampOffsetAnswersTheSelectionStartForMinusOne)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    txeMemoryUse<txeDocument> record(document);
    record->textSize = 10;
    record->selectionRangeCount = 1;
    {
        txeMemoryUse<txeSelectionPoint> points(record->selectionPoints);
        // The two ends are stored with the later one first, so the 4 shows that the selection's
        // start is not simply its first point.
        points[0].offset = 7;
        points[1].offset = 4;
    }
    EXPECT_EQ(txeClampOffset(record.get(), -1), 4);
    EXPECT_EQ(txeClampOffset(record.get(), 11), 10);
    // Of the negative offsets tested, -1 stands for the selection start; -5 is clamped to 0, as 11
    // is to the text size of 10.
    EXPECT_EQ(txeClampOffset(record.get(), -5), 0);
}

TEST_F(txeDocumentTest, ViewChangesUntilRememberedAndAgainAfterAScaleOrScroll)
{
    const txeMemory document = txeNewDocument(&mGlobals);
    txeMemoryUse<txeDocument> record(document);
    // Yes stores the current view for later comparisons, while No just compares. A new document
    // has no remembered view, so the first look reports a change.
    EXPECT_TRUE(txeViewChanged(record.get(), txeRememberView::Yes));
    EXPECT_FALSE(txeViewChanged(record.get(), txeRememberView::No));
    record->scrollPosition = {30, 0};
    EXPECT_TRUE(txeViewChanged(record.get(), txeRememberView::Yes));
    EXPECT_FALSE(txeViewChanged(record.get(), txeRememberView::Yes));
    // Placeholders off: the page area alone does not ask for a redraw.
    const txeRect page{0, 0, 100, 100};
    txeSetShapeRect(record->pageArea, &page);
    EXPECT_FALSE(txeViewChanged(record.get(), txeRememberView::No));
    // A device flag alone counts as a change, even though the scroll position is still the
    // remembered one.
    record->device.changeFlags = kTxeDeviceScaleChanged;
    EXPECT_TRUE(txeViewChanged(record.get(), txeRememberView::No));
}

} // namespace
