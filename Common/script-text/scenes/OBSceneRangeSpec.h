// The scene holding a position: from its Scene Heading (or the text's start) up to the next heading or the text's
// end. Resolves only against a screenplay text.
#pragma once

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <functional>

class OBElement;
class OBSPText;

class OBSceneRangeSpec : public OBRangeSpec {
public:
    // Cut at the first end-of-scene marker paragraph, trailing blanks dropped.
    enum class SceneEnd : bool { Whole, StopAtMarker };

    OBSceneRangeSpec();
    OBSceneRangeSpec(const OBTextPosition& position, SceneEnd end);

    // Throws OBAssert for a text that is not a screenplay text.
    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

    // The whole scene holding the offset while it ends before the limit; a scene reaching the limit is walked only
    // that far, its end then being that of its first paragraph to reach it. Each key asks which scenes the
    // selection touches, and a caret needs no walk to its scene's end.
    static OBGenericRange<int> SceneUpTo(OBSPText& text, std::int32_t offset, std::int32_t limit);

    // The paragraph holding an offset, with its mark, and its element, as the text answers them.
    struct Paragraph {
        OBGenericRange<int> range;
        const OBElement* element = nullptr;
    };
    using ParagraphSource = std::function<Paragraph(std::int32_t offset)>;
    // The scene of the heading that starts at `heading` up to its first end-of-scene marker, as GetRange gives it
    // with StopAtMarker, its paragraphs found through the source: a writer that walks every paragraph anyway finds
    // each scene's end without looking its paragraphs up again.
    static OBGenericRange<int> HeadingSceneToMarker(OBSPText& text, std::int32_t heading,
                                                   const ParagraphSource& paragraphAt);
    static Paragraph ParagraphOf(OBSPText& text, std::int32_t offset);

private:
    static std::int32_t SceneStart(OBSPText& text, std::int32_t offset);
    // The next heading's start or the text's end, looked for from the paragraph holding `from`; with the markers,
    // a marker's start when one comes first; the end of the first paragraph to reach the limit when none comes
    // before it. One element look-up a paragraph: every save measures every scene.
    static std::int32_t SceneEndFrom(OBSPText& text, std::int32_t start, bool stopAtMarker, std::int32_t from,
                                     std::int32_t limit, const ParagraphSource& paragraphAt);
    static std::int32_t TrimmedEnd(OBSPText& text, const OBGenericRange<int>& scene);

    OBTextPosition mPosition{0};
    SceneEnd mEnd = SceneEnd::Whole;
};
