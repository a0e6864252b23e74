// Whole scenes on the clipboard and in scene drags: each copied scene's text under its index in the source script's
// scene list, and which open script they came from. It inserts them into a script at a scene boundary.
#pragma once

#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/strings/OBFourCharCode.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class OBIStream;
class OBMemObject;
class OBOStream;
class OBSPScrapText;

// The clipboard and drag type of copied scenes.
extern const OBFourCharCode gOBSceneScrapType;

class OBSceneCopyScrap : public OBStreamObject {
public:
    // Empty, from no script.
    OBSceneCopyScrap() = default;
    // The scenes of the script's list from first up to end.
    OBSceneCopyScrap(OBScript& script, OBScript::SceneList::const_iterator first,
                     OBScript::SceneList::const_iterator end);

    // The scene count, each index with its scrap, then the source. Reading adds to the scenes held, and only once
    // the whole stream proved sound: a count, index or scrap cut short, or a scene without text, is refused as a
    // damaged file.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // The selection of the script's text is kept.
    void CopyScenes(OBScript& script, OBScript::SceneList::const_iterator first,
                    OBScript::SceneList::const_iterator end);
    // Nothing for an empty text.
    virtual void AddScene(OBScript& script, const OBParagraphRef& scene);
    // In index order, in front of the scene at the index, which keeps its run; at or past the scene count, after the
    // last scene, with no empty paragraph left at the end. An empty scrap inserts nothing.
    void InsertInto(OBScript& script, std::int32_t index);
    // Scenes never go on or right after themselves in their own script; any index up to the scene count takes
    // another script's.
    bool CanInsertAt(const OBScript& script, std::int32_t index) const;
    bool IsFromScript(const OBScript& script) const;
    std::int32_t SceneCount() const { return static_cast<std::int32_t>(mScenes.size()); }
    std::set<std::int32_t> SceneIndices() const;
    // Every scene's text in index order, nothing between.
    std::string PlainText() const;

private:
    using Scenes = std::map<std::int32_t, std::shared_ptr<OBSPScrapText>>;

    void AddEmptyScene(OBScript& script, std::int32_t key, const OBGenericRange<int>& range);
    std::int32_t AppendAfterLastScene(OBScript& script);
    void EndLastSceneWithReturn();
    std::optional<OBSPParagraphRun> TakeRun(const OBParagraphRef& scene);
    std::int32_t InsertScene(OBScript& script, OBSPScrapText& scene, std::int32_t offset);
    OBSPScrapText& LastScene() const;

    Scenes mScenes;
    std::int32_t mSourceId = -1;
};

// The clipboard's scene data, read as one framed object; callers first make sure it holds some. Bad data throws
// "Corrupted file".
std::unique_ptr<OBSceneCopyScrap> ReadSceneCopyScrap();
// The same from the bytes of scene data, as a drop brings them.
std::unique_ptr<OBSceneCopyScrap> ReadSceneCopyScrap(OBMemObject& data);
