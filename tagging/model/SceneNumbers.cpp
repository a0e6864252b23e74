/*
 * Walks the paragraphs once on construction, noting each scene heading's place and whether any
 * heading bears a number; Of then answers from these notes alone.
 */
#include "tagging/model/SceneNumbers.h"

#include "tagging/model/ScriptParagraphListManager.h"

SceneNumbers::SceneNumbers(const ScriptParagraphListManager& paragraphs)
{
    const std::int32_t headingCode = paragraphs.SceneHeadingCode();
    std::int32_t place = 0;
    for (const ScriptParagraphListManager::Ref& paragraph : paragraphs.List()) {
        if (paragraph->GetElementType() != headingCode)
            continue;
        // The count moves on even for a repeated key, which keeps its first place: keys 4, 4, 9
        // get places 1 for 4 and 3 for 9.
        mPlaces.try_emplace(paragraph->ParagraphIndex(), ++place);
        // A number made up only of spaces counts as none.
        if (paragraph->GetElementNumber().find_first_not_of(' ') != std::string::npos)
            mScriptNumbersScenes = true;
    }
}

std::string SceneNumbers::Of(const ScriptParagraph& heading) const
{
    const auto place = mPlaces.find(heading.ParagraphIndex());
    if (mScriptNumbersScenes || place == mPlaces.end())
        return heading.GetElementNumber();
    return std::to_string(place->second);
}
