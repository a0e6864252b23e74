// A scene as an index card: the heading line ruled in red, and under it a framed body holding the scene's summary
// or, for script cards, its paragraphs after the heading.
#pragma once

#include "Common/scene-panes/OBSceneItemImp.h"

// What a card's body shows.
enum class OBCardBody : bool { Summary, SceneText };

class OBIndexCard : public OBSceneItemImp {
public:
    OBIndexCard(std::int32_t scene, const OBGenericRect<int>& card, OBScript* script, const OBGraphics& graphics,
                const OBFontSpec& font, OBSceneItemState state, OBCardBody body);

    OBGenericRect<int> GetFrame() override { return mCard; }
    OBGenericRect<int> GetTitleFrame() override { return {}; }
    // The body shrunk by 3.
    OBGenericRect<int> GetSummaryFrame() override;
    std::int32_t GetTopMargin() override { return kTopMargin; }
    std::int32_t GetBottomMargin() override { return kBottomMargin; }

protected:
    void DrawBody() override;
    void DrawOverlay() override;
    std::string GetSummaryPlaceholder() override { return "Add Scene Summary"; }

private:
    static constexpr std::int32_t kTopMargin = 12;
    static constexpr std::int32_t kBottomMargin = 6;

    // Each paragraph but headings, one under the other, until the frame is full.
    void DrawSceneText(const OBGenericRect<int>& frame);

    OBGenericRect<int> mCard;
    OBCardBody mBody;
};
