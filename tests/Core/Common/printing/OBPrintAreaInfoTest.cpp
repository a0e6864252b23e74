/*
 * Checks the page geometry derived from a printer's paper and how long that geometry is
 * remembered. The parameterized cases pass plain rectangles to MakeDefaultGeometry, so no printer
 * is needed. The caching test instead installs a fake factory whose paper it swaps between
 * queries, and it must invalidate the cached rectangles around each stage because they outlive
 * both the OBPrintAreaInfo objects and the factory.
 */
#include "Core/Common/printing/OBPrintAreaInfo.h"

#include "Core/Common/printing/OBPrintFactory.h"

#include <gtest/gtest.h>

namespace {

using Rect = OBGenericRect<int>;

struct DefaultGeometryCase {
    const char* name;
    OBPageGeometry printer;
    OBDefaultPageGeometry expected;
};

// Rectangles are left, top, right, bottom in units of 1/72 inch, so 612 by 792 is 8.5 by 11
// inches.
const Rect kLetter(0, 0, 612, 792);
const Rect kLetterInside(36, 36, 576, 756);

class DefaultGeometry : public testing::TestWithParam<DefaultGeometryCase> {};

TEST_P(DefaultGeometry, IsThePrintersUnlessItsPaperIsNarrowerThanFourInches)
{
    EXPECT_EQ(OBPrintAreaInfo::MakeDefaultGeometry(GetParam().printer), GetParam().expected);
}

// The limit is 4 * 72 = 288: a paper 288 wide is kept, 287 is replaced by Letter and sets the
// final flag. An empty rectangle has width 0 and takes the same path. The printable area is the
// paper less 36 on each side, as for A4: 595 - 36 = 559 and 842 - 36 = 806.
INSTANTIATE_TEST_SUITE_P(
    Papers, DefaultGeometry,
    testing::Values(
        DefaultGeometryCase{"Letter", {kLetter, Rect(0, 29, 612, 763)},
                            {{kLetter, Rect(0, 29, 612, 763)}, kLetterInside, false}},
        DefaultGeometryCase{"A4", {Rect(0, 0, 595, 842), Rect(12, 12, 583, 830)},
                            {{Rect(0, 0, 595, 842), Rect(12, 12, 583, 830)}, Rect(36, 36, 559, 806), false}},
        DefaultGeometryCase{"FourInches", {Rect(0, 0, 288, 400), Rect(0, 0, 288, 400)},
                            {{Rect(0, 0, 288, 400), Rect(0, 0, 288, 400)}, Rect(36, 36, 252, 364), false}},
        DefaultGeometryCase{"JustUnderFourInches", {Rect(0, 0, 287, 400), Rect(0, 0, 287, 400)},
                            {{kLetter, kLetterInside}, kLetterInside, true}},
        DefaultGeometryCase{"Narrow", {Rect(0, 0, 200, 300), Rect(0, 0, 200, 300)},
                            {{kLetter, kLetterInside}, kLetterInside, true}},
        DefaultGeometryCase{"None", {Rect(), Rect()}, {{kLetter, kLetterInside}, kLetterInside, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OBPrintAreaInfo, PrintableRectOfLetterIsHalfAnInchIn)
{
    const Rect printable = OBPrintAreaInfo::PrintableRectOf(kLetter);
    EXPECT_EQ(printable.mPosition, OBGenericPoint<int>(36, 36));
    // The second pair is a size, not a corner: 576 - 36 = 540 and 756 - 36 = 720.
    EXPECT_EQ(printable.mDimension, OBGenericDimension<int>(540, 720));
}

// A printer whose default paper the test changes.
class ChangingPaper : public OBPrintFactory {
public:
    // Every rectangle is read from sPaper at the time of the call, so an old value seen by the
    // test can only come from a cache.
    class Area : public OBPrintAreaImp {
    public:
        Rect GetPaperRect(const OBPrintSpec&) override { return sPaper; }
        Rect GetPageRect(const OBPrintSpec&) override { return sPaper; }
        int GetTopMargin(OBPrintContextImp&) override { return 0; }
        int GetBottomMargin(OBPrintContextImp&) override { return 0; }
        Rect GetContextPaperRect(OBPrintContextImp&) override { return sPaper; }
        Rect GetContextPrintableRect(OBPrintContextImp&) override { return sPaper; }
        Rect GetContextPageRect(OBPrintContextImp&) override { return sPaper; }
        OBPageGeometry LoadDefaultGeometry() override { return {sPaper, sPaper}; }
    };
    std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() override { return std::make_unique<Area>(); }
    std::shared_ptr<OBPrintSpecImp> NewDefaultPrintSpec() override { return nullptr; }

    // Static, so the test can change the paper without reaching the Area object that the factory
    // hands out.
    static inline Rect sPaper = kLetter;
};

TEST(OBPrintAreaInfo, TheDefaultPaperIsKeptUntilTheCachedRectanglesAreInvalidated)
{
    // The previous factory goes first, since creating the new one is all the test does to put it
    // in use.
    delete OBPrintFactory::Instance();
    auto* printer = new ChangingPaper;
    // Drops rectangles that earlier tests may have left in the cache.
    OBPrintAreaImp::InvalidateCachedRects();
    EXPECT_EQ(OBPrintAreaInfo().GetPaperRect(), kLetter);
    const Rect a4(0, 0, 595, 842);
    ChangingPaper::sPaper = a4;
    // The printer already reports A4, yet the cached Letter is still returned.
    EXPECT_EQ(OBPrintAreaInfo().GetPaperRect(), kLetter);
    OBPrintAreaImp::InvalidateCachedRects();
    EXPECT_EQ(OBPrintAreaInfo().GetPaperRect(), a4);
    EXPECT_EQ(OBPrintAreaInfo().GetPrintableRect(), Rect(36, 36, 559, 806));
    delete printer;
    // Without this, later tests could still get the A4 rectangles of the deleted printer.
    OBPrintAreaImp::InvalidateCachedRects();
}

} // namespace
