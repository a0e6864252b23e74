#include "Macintosh/printing/OMSPPrintDialog.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBScript.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (const char character : text + separator) {
        if (character != separator) {
            piece += character;
        } else if (!piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    return pieces;
}

// The script's scenes by the texts a range names them with: its scene number, else its place in the script unless
// another scene has that number, in which case it has no label.
class SceneLabels {
public:
    explicit SceneLabels(OBScript& script)
    {
        script.UpdateSceneListNow();
        mScenes.assign(script.ScenesBegin(), script.ScenesEnd());
        for (const OBParagraphRef& scene : mScenes)
            mNumbers.push_back(scene.SceneNumberText());
        for (std::size_t index = 0; index < mScenes.size(); ++index) {
            const std::string place = std::to_string(index + 1);
            mLabels.push_back(!mNumbers[index].empty() ? mNumbers[index] : IsANumber(place) ? "" : place);
        }
    }

    // The labels of the scenes the token names, and the scenes without a label it spans.
    void Add(const std::string& token)
    {
        const std::vector<std::string> ends = Split(token, '-');
        if (ends.size() == 1 && FirstMatch(ends.front()))
            mChosen.push_back(ends.front());
        if (ends.size() < 2)
            return;
        const std::optional<std::size_t> first = FirstMatch(ends.front());
        const std::optional<std::size_t> last = LastMatch(ends.back());
        if (first && last) {
            for (std::size_t index = std::min(*first, *last); index <= std::max(*first, *last); ++index)
                Choose(index);
            return;
        }
        for (const std::optional<std::size_t>& end : {first, last})
            if (end)
                Choose(*end);
    }

    // Every page of every chosen scene, by its label.
    std::set<std::string> PageLabels() const
    {
        std::set<std::string> pages;
        const auto addPages = [&pages, this](std::size_t index) {
            for (const std::string& page : mScenes[index].PageLabels())
                pages.insert(page);
        };
        for (const std::string& label : mChosen)
            for (std::size_t index = 0; index < mScenes.size(); ++index)
                if (mLabels[index] == label)
                    addPages(index);
        for (const std::size_t index : mChosenUnlabelled)
            addPages(index);
        return pages;
    }

private:
    bool IsANumber(const std::string& text) const
    {
        return std::find(mNumbers.begin(), mNumbers.end(), text) != mNumbers.end();
    }
    // A scene's own number names it; a number of another scene names no other; else its label does.
    bool Matches(std::size_t index, const std::string& piece) const
    {
        if (mNumbers[index] == piece)
            return true;
        return !IsANumber(piece) && mLabels[index] == piece;
    }
    std::optional<std::size_t> FirstMatch(const std::string& piece) const
    {
        for (std::size_t index = 0; index < mScenes.size(); ++index)
            if (Matches(index, piece))
                return index;
        return std::nullopt;
    }
    std::optional<std::size_t> LastMatch(const std::string& piece) const
    {
        for (std::size_t index = mScenes.size(); index-- > 0;)
            if (Matches(index, piece))
                return index;
        return std::nullopt;
    }
    // A scene without a label is taken alone: by its empty label, every other such scene would come with it.
    void Choose(std::size_t index)
    {
        if (mLabels[index].empty())
            mChosenUnlabelled.push_back(index);
        else
            mChosen.push_back(mLabels[index]);
    }

    std::vector<OBParagraphRef> mScenes;
    std::vector<std::string> mNumbers;
    std::vector<std::string> mLabels;
    std::vector<std::string> mChosen;
    std::vector<std::size_t> mChosenUnlabelled;
};

} // namespace

std::string OMSPPrintDialog::SceneRangeToPageRange(const std::string& sceneRange, OBScript& script)
{
    std::string compact = sceneRange;
    std::erase(compact, ' ');
    SceneLabels scenes(script);
    for (const std::string& token : Split(compact, ','))
        scenes.Add(token);
    std::string pages;
    for (const std::string& page : scenes.PageLabels())
        pages += (pages.empty() ? "" : ",") + page;
    return pages;
}
