// A scene as a row of the outline: the heading line and, when switched on, the first action, the title and the
// summary, one line each.
#pragma once

#include "Common/scene-panes/OBSceneItemImp.h"

// Which optional lines a row shows under its heading.
struct OBOutlineLines {
    bool title = false;
    bool summary = false;
    bool firstAction = false;
};

class OBOutlineRow : public OBSceneItemImp {
public:
    OBOutlineRow(std::int32_t scene, std::int32_t width, OBScript* script, const OBGraphics& graphics,
                 const OBFontSpec& font, OBSceneItemState state, OBOutlineLines lines, std::int32_t top,
                 std::int32_t left);

    OBGenericRect<int> GetFrame() override;
    OBGenericRect<int> GetTitleFrame() override;
    OBGenericRect<int> GetSummaryFrame() override;
    std::int32_t GetTopMargin() override { return kMargin; }
    std::int32_t GetBottomMargin() override { return kMargin; }
    // The lines shown, the margins and 6.
    std::int32_t GetRowHeight();

protected:
    void DrawBody() override;

private:
    static constexpr std::int32_t kMargin = 3;

    OBGenericRect<int> GetActionFrame();
    // The line under the frame, of the font's line height when shown and of none when not.
    OBGenericRect<int> LineBelow(const OBGenericRect<int>& above, bool shown, const OBFontSpec& font);

    OBOutlineLines mLines;
    std::int32_t mWidth;
    std::int32_t mTop;
    std::int32_t mLeft;
};
