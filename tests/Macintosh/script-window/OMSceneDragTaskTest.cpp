/*
 * Checks that a scene drag only promises its data and fetches it from the source pane when a
 * receiver reads it. A prepared task adds its flavours without starting a drag, and reading one
 * leads back to the pane's DoDragSendData, which stores the bytes in the drag. The last test works
 * on the drag calls alone, supplying a flavour in pieces.
 */
#include "Macintosh/script-window/OMSceneDragTask.h"

#include "platform/framework/LDragAndDrop.h"
#include "platform/framework/LPane.h"
#include "platform/toolbox/QtScrapTypes.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pane that supplies the scenes it promised, noting each flavour asked of it.
class ScenePane : public LPane, public LDragAndDrop {
public:
    ScenePane() : LPane(Drawing::Rect{0, 0, 100, 100}) {}

    bool PointInDropArea(Point) override { return false; }
    bool ItemIsAcceptable(DragRef, DragItemRef) override { return false; }
    void ReceiveDragItem(DragRef, DragItemRef) override {}
    void DoDragSendData(FlavorType type, DragItemRef item, DragRef drag) override
    {
        asked.push_back(type);
        const std::string data = type == OMSceneDragTask::kTextFlavor ? "INT. HOUSE - DAY" : "scene bytes";
        // The bytes must be stored before this returns, since the read that asked for them is
        // waiting.
        SetDragItemFlavorData(drag, item, type, data.data(), static_cast<Size>(data.size()), 0);
    }

    std::vector<FlavorType> asked;
};

// Promises its flavours without running the drag.
class PreparedDrag : public OMSceneDragTask {
public:
    using OMSceneDragTask::OMSceneDragTask;
    void Prepare() { AddFlavors(GetDragReference()); }
};

std::string Read(DragRef drag, FlavorType type)
{
    Size size = 0;
    // "?" stands for a flavour the item lacks, which keeps it apart from a promised flavour that
    // turned out empty.
    if (GetFlavorDataSize(drag, 1, type, &size) != noErr)
        return "?";
    std::string data(static_cast<std::size_t>(size), '\0');
    GetFlavorData(drag, 1, type, data.data(), &size, 0);
    return data;
}

TEST(OMSceneDragTaskTest, TheScenesAndTheirTextAreAskedOfThePaneOnlyWhenAReceiverReadsThem)
{
    ScenePane pane;
    PreparedDrag task(EventRecord{}, pane);
    task.Prepare();
    UInt16 items = 0;
    CountDragItems(task.GetDragReference(), &items);
    EXPECT_EQ(items, 1);
    EXPECT_TRUE(pane.asked.empty());

    EXPECT_EQ(Read(task.GetDragReference(), OMSceneDragTask::kScenesFlavor), "scene bytes");
    EXPECT_EQ(Read(task.GetDragReference(), OMSceneDragTask::kScenesFlavor), "scene bytes");
    // Two reads but one request: supplied data is kept in the drag.
    EXPECT_EQ(pane.asked, std::vector<FlavorType>{OMSceneDragTask::kScenesFlavor});

    const auto mime = MakeDragMimeData(task.GetDragReference());
    EXPECT_TRUE(mime->hasFormat(MimeTypeOfScrap(OMSceneDragTask::kTextFlavor)));
    EXPECT_EQ(mime->data(MimeTypeOfScrap(OMSceneDragTask::kTextFlavor)).toStdString(), "INT. HOUSE - DAY");
    // The text adds one request, and the scenes are not asked for again.
    EXPECT_EQ(pane.asked.size(), 2u);
}

TEST(OMSceneDragTaskTest, APaneWithoutADropPartSuppliesNothing)
{
    LPane pane(Drawing::Rect{0, 0, 10, 10});
    PreparedDrag task(EventRecord{}, pane);
    task.Prepare();
    // The flavour is promised but nobody can supply it, so it reads as empty and not as "?".
    EXPECT_EQ(Read(task.GetDragReference(), OMSceneDragTask::kScenesFlavor), "");
}

TEST(DragPromiseTest, SuppliedDataIsRefusedPastTheFlavoursEnd)
{
    DragRef drag = nullptr;
    NewDrag(&drag);
    AddDragItemFlavor(drag, 1, FourCC("SCNE"), "abc", 3, 0);
    // The flavour holds 3 bytes, so offset 4 would leave a gap, while offset 3 appends and gives
    // "abcde".
    EXPECT_EQ(SetDragItemFlavorData(drag, 1, FourCC("SCNE"), "de", 2, 4), paramErr);
    EXPECT_EQ(SetDragItemFlavorData(drag, 1, FourCC("SCNE"), "de", 2, 3), noErr);
    EXPECT_EQ(SetDragItemFlavorData(drag, 2, FourCC("SCNE"), "de", 2, 0), badDragFlavorErr);
    EXPECT_EQ(Read(drag, FourCC("SCNE")), "abcde");
    DisposeDrag(drag);
}

} // namespace
