// One scene of a scene pane as it is drawn: the card face in the scene's colour, the heading line (scene number,
// heading, page label) and, in subclasses, further lines. Items are made for one draw or geometry question and read
// every text live from the script.
#pragma once

#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>
#include <string>

class OBParagraphRef;
class OBSceneIterator;
class OBScript;

enum class OBSceneItemState : std::uint8_t { None = 0, Target = 1, Selected = 2, Current = 4, Marked = 8 };

constexpr OBSceneItemState operator|(OBSceneItemState a, OBSceneItemState b)
{
    return static_cast<OBSceneItemState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasState(OBSceneItemState states, OBSceneItemState state)
{
    return (static_cast<std::uint8_t>(states) & static_cast<std::uint8_t>(state)) != 0;
}

// Whether a field's text is cut to one line of its frame or wraps inside it.
enum class OBFieldFit : bool { Wrap, Cut };

class OBSceneItemImp {
public:
    // The script must outlive the item; a scene outside its list reads as empty texts.
    OBSceneItemImp(const OBFontSpec& font, const OBGraphics& graphics, OBScript* script, std::int32_t scene,
                   OBSceneItemState state);
    virtual ~OBSceneItemImp() = default;

    // The card, the heading line, the body, then the overlay.
    void Draw();

    virtual OBGenericRect<int> GetFrame() = 0;
    virtual OBGenericRect<int> GetTitleFrame() { return {}; }
    virtual OBGenericRect<int> GetSummaryFrame() { return GetCardSummaryFrame(); }
    virtual std::int32_t GetTopMargin() { return 0; }
    virtual std::int32_t GetBottomMargin() { return 0; }

    OBGenericRect<int> GetHeadingLineFrame();
    // Between the scene number and the page label.
    OBGenericRect<int> GetHeadingTextFrame();
    // From below the heading line to 12 above the bottom, as wide as the heading line.
    OBGenericRect<int> GetCardSummaryFrame();

    // The number and two blanks; empty for a scene without a number.
    std::string GetSceneNumberPrefix() const;
    std::string GetPageLabelText() const;
    std::string GetHeadingText() const;
    std::string GetTitleText() const;
    std::string GetSummaryText() const;
    // The scene's first Action paragraph, in capitals when its element sets them; empty without one.
    std::string GetFirstActionText() const;

protected:
    virtual void DrawBody() {}
    virtual void DrawOverlay() {}
    virtual std::string GetSummaryPlaceholder() { return {}; }

    // A line of the font: its height, its leading and 2.
    std::int32_t LineHeight(const OBFontSpec& font);
    // The field's text in the font's normal form; the placeholder in its placeholder form when the text is empty
    // and the scene current.
    void DrawField(const std::string& text, const std::string& placeholder, const OBGenericRect<int>& frame,
                   OBFontSpec (*font)(const OBFontSpec&, OBSceneItemText), OBFieldFit fit);
    OBGraphics& Graphics() { return mGraphics; }
    const OBFontSpec& Font() const { return mFont; }
    bool IsCurrent() const { return HasState(mState, OBSceneItemState::Current); }
    OBParagraphRef SceneRef() const;
    OBScript* Script() const { return mScript; }
    std::int32_t Scene() const { return mScene; }
    // The paragraph without its mark, in capitals when its element sets them.
    std::string ParagraphShownText(const OBSceneIterator& paragraph) const;

private:
    void DrawCard();
    void DrawHeadingLine();
    OBGenericRect<int> PageLabelFrame();

    OBFontSpec mFont;
    OBGraphics mGraphics;
    OBScript* mScript;
    std::int32_t mScene;
    OBSceneItemState mState;
};
