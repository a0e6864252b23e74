// The automatic tagging of cast members while a script is shown: each character cue the first time its name
// is met in a scene and, when asked, each cast member named in action text. Every cue's name is a cast member
// before the first paragraph is tagged, so that a name in action text before the character's first cue is
// tagged at once, as it would be when the script is opened again. The script's text is never changed: a
// cue's name is tagged in capitals, where the writer typed it.
#pragma once

#include "tagging/model/ActionCharSearchListManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Document;
class PreferenceClass;
class ScriptParagraph;

class CastTagging {
public:
    // Tags cues when the preferences say so, and names in action text when they say so and `searchActionText`.
    CastTagging(Document& document, const PreferenceClass& prefs, bool searchActionText);

    // Every name counts as not yet met in the scene that starts here.
    void BeginScene(std::int32_t sceneID);
    // Tags the paragraph as its kind asks.
    void Tag(const ScriptParagraph& paragraph);
    // Whether the lists gained an element, a link or an instance.
    bool TagsAdded() const { return TagCount() != mTagCountAtStart; }

    // Where the name stands as a word of the text: 0 at its very start, else just after a blank, followed by
    // a blank, "*", ".", ",", "!" or "?"; letter case ignored, the name taken literally. -1 when it does not.
    static std::int32_t SearchActionForCharacter(std::string_view text, std::string_view name);

private:
    // An element of the cast for every cue's name in the script, in the order of their first cues.
    void LearnTheCast();
    void TagCue(const ScriptParagraph& paragraph);
    void TagActionText(const ScriptParagraph& paragraph);
    void TagName(std::string_view name, std::int32_t paragraphID, std::int32_t start);
    std::size_t TagCount() const;

    Document& mDocument;
    bool mTagCues;
    bool mTagActionText;
    std::int32_t mCueType;
    std::int32_t mActionType;
    std::int32_t mCastCategory;
    std::int32_t mScene = 0;
    ActionCharSearchListManager mMet;
    // The elements' texts in capitals, by position: the list only grows while a script is shown.
    std::vector<std::string> mCapitalNames;
    std::size_t mTagCountAtStart;
};
