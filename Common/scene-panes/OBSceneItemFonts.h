// The fonts and colours scene items and the in-place editors draw with: variants of the pane's font for each part
// of a scene, and the paler face a card takes for its scene's colour.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontSpec.h"

enum class OBSceneItemText : bool { Normal, Placeholder };

namespace OBSceneItemFonts {

inline const OBColor kFrameDarkGrey{9766, 9766, 9766};
inline const OBColor kGrey{32896, 32896, 32896};
inline const OBColor kDarkBlue{0, 0, 40000};
inline const OBColor kDarkRed{40000, 0, 0};

OBFontSpec HeadingFont(const OBFontSpec& font, OBSceneItemText form = OBSceneItemText::Normal);
OBFontSpec TitleFont(const OBFontSpec& font, OBSceneItemText form = OBSceneItemText::Normal);
OBFontSpec SummaryFont(const OBFontSpec& font, OBSceneItemText form = OBSceneItemText::Normal);
OBFontSpec PageLabelFont(const OBFontSpec& font);
OBFontSpec SceneNumberFont(const OBFontSpec& font);
OBFontSpec ActionFont(const OBFontSpec& font);

// The face of a card whose scene has this colour; a colour outside the scene colours is its own face.
OBColor CardFaceColor(const OBColor& sceneColor);

} // namespace OBSceneItemFonts
