// The index-card pane over the test table: the columns it sets share the table's width and the cards are three
// fifths as high as wide, as the platform pane lays them out.
#pragma once

#include "Common/scene-panes/OBIndexCardPane.h"
#include "tests/Common/scene-panes/TestScenePane.h"

class TestIndexCardPane : public TestPaneTable<OBIndexCardPane> {
public:
    TestIndexCardPane(OBScript* script, MeasuringGraphicsFactory& graphics, int mode = kSummaryCards)
        : TestPaneTable(graphics, mode, script)
    {
        SetColumns(2);
    }

    void SetColumns(std::int32_t columns) override
    {
        mColumns = columns;
        const std::int32_t width = kWidth / columns;
        mRowHeight = width - 2 * (width / 5);
    }
    void PrepareSummaryEditor() override
    {
        ++mSummaryPreparations;
        ActivateEditor();
    }

    int mSummaryPreparations = 0;
};
