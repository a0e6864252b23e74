// The scene holding a position: from its Scene Heading (or the text's start) up to the next heading or the text's
// end. Resolves only against a screenplay text.
#pragma once

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"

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

private:
    static std::int32_t SceneStart(OBSPText& text, std::int32_t offset);
    // The next heading's start or the text's end; with the markers, a marker's start when one comes first. One
    // element look-up a paragraph: every save measures every scene.
    static std::int32_t SceneEndFrom(OBSPText& text, std::int32_t start, bool stopAtMarker);
    static std::int32_t TrimmedEnd(OBSPText& text, const OBGenericRange<int>& scene);

    OBTextPosition mPosition{0};
    SceneEnd mEnd = SceneEnd::Whole;
};
