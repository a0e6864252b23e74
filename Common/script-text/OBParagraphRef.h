// One paragraph of a script, named by the offset where it starts, and the scene it heads: its range, texts, page
// labels and the title, summary and colour kept in its paragraph run. A small value, copied freely; it owns nothing.
#pragma once

#include "Common/script-text/OBSPParagraphRun.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBNamedColor.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPText;
class OBTextInterface;

class OBParagraphRef {
public:
    // Invalid.
    OBParagraphRef() = default;
    // Invalid unless the text is a script's.
    OBParagraphRef(OBTextInterface* text, std::int32_t offset);

    bool IsValid() const { return mText != nullptr; }
    std::int32_t Offset() const { return mOffset; }
    bool operator<(const OBParagraphRef& other) const { return mOffset < other.mOffset; }
    // Same offset and the same text in upper case.
    bool operator==(const OBParagraphRef& other) const;

    // Every query answers the empty value without a text, and past the text's end.
    // The scene: from the paragraph to the next scene heading; the unset range (0x7FFFFFFF, 0) when none.
    OBGenericRange<int> Range() const;
    // Without the paragraph's end and its embedded objects, in upper case.
    std::string Text() const;
    // As the scene numbers show it.
    std::string SceneNumberText() const;
    std::string PageLabel() const;
    // The labels of the pages the scene runs over, in order.
    std::vector<std::string> PageLabels() const;
    // Whether the paragraph holds an omitted scene's marker.
    bool IsOmitted() const;
    // Empty when the paragraph has no run; no run is made for asking.
    std::string SceneTitle() const;
    std::string SceneSummary() const;
    // 0 unless the run's index lies in the script's colour list.
    std::int32_t ColorIndex() const;
    // The default colour record where the list has none at the index.
    OBNamedColor Color() const;
    // The paragraph's run, made when missing.
    OBSPParagraphRun& Run() const;
    // The paragraph's run; null when it has none.
    OBSPParagraphRun* FindRun() const;
    // For a caller that knows the paragraph already, as a scene list does: its text in upper case, the run that
    // starts at its start, and the colour index a run gives.
    std::string TextOf(const OBGenericRange<int>& paragraph) const;
    OBSPParagraphRun* RunStartingAt(std::int32_t start) const;
    std::int32_t ColorIndexOf(const OBSPParagraphRun* run) const;
    void CopyRunTo(OBSPParagraphRun& run) const;
    // A copy of the source on the paragraph, in place of any run it has.
    void SetRunInfo(const OBSPParagraphRun& source) const;
    // The scene's length in eighths of a page, without its end-of-scene marker and trailing blanks; "0" past the
    // text's end.
    std::string LengthText() const;
    // The same length in pages, unrounded; 0 past the text's end.
    double PageLength() const;

    // Nothing happens without a text.
    void SetSceneTitle(const std::string& title);
    void SetSceneSummary(const std::string& summary);
    void SetColorIndex(std::int32_t index);
    // Only a colour of the script's list is taken.
    void SetColor(const OBColor& color);
    // The paragraph's characters, keeping its embedded objects and scene title.
    void SetHeadingText(const std::string& text);

private:
    bool IsInsideText() const;
    // The scene without its end-of-scene marker.
    OBGenericRange<int> SceneToMarker() const;
    OBGenericRange<int> Paragraph() const;

    std::int32_t mOffset = 0;
    OBSPText* mText = nullptr;
};
