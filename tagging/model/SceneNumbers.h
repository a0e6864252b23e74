// The number each scene of the script goes by: its heading's own scene number or, in a script that numbers none
// of its scenes, the heading's place among the scene headings, from 1. Taken once for a pass over the scenes; it
// does not follow later changes of the paragraphs.
#pragma once

#include "tagging/model/ScriptParagraph.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class ScriptParagraphListManager;

class SceneNumbers {
public:
    explicit SceneNumbers(const ScriptParagraphListManager& paragraphs);

    // The paragraph's own number where the script numbers its scenes or the paragraph heads no scene.
    std::string Of(const ScriptParagraph& heading) const;

private:
    bool mScriptNumbersScenes = false;
    // By the heading's key.
    std::unordered_map<std::int32_t, std::int32_t> mPlaces;
};
