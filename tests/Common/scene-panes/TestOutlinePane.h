// The outline pane over the test table: its rows take the height the pane sets.
#pragma once

#include "Common/scene-panes/OBOutlinePane.h"
#include "tests/Common/scene-panes/TestScenePane.h"

class TestOutlinePane : public TestPaneTable<OBOutlinePane> {
public:
    TestOutlinePane(OBScript* script, MeasuringGraphicsFactory& graphics, OBOutlineLines lines = {})
        : TestPaneTable(graphics, script, lines)
    {
        UpdateRowHeight();
    }

    void SetRowHeight(std::int32_t height) override { mRowHeight = height; }
};
