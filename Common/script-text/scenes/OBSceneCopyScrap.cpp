#include "Common/script-text/scenes/OBSceneCopyScrap.h"

#include "Common/script-text/OBSPScrapText.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <optional>

const OBFourCharCode gOBSceneScrapType("SCNE");

namespace {

constexpr char kSource[] = "Common/OBSceneCopyScrap";
constexpr std::int32_t kWordSize = 4;

// Scene data comes from any program: a value the stream does not hold is damage, not a default.
std::int32_t ReadRequiredLong(OBIStream& stream)
{
    if (stream.GetRemaining() < kWordSize)
        OBThrowCorruptedFile();
    std::int32_t value = 0;
    stream.ReadLong(value);
    return value;
}

std::shared_ptr<OBSPScrapText> ReadScene(OBIStream& stream)
{
    auto scene = std::make_shared<OBSPScrapText>();
    stream.ReadObject(*scene);
    // Every copied scene holds at least its paragraph mark; a frame cut short or left unread holds none.
    if (scene->Text() == nullptr || scene->Text()->TextLength() == 0)
        OBThrowCorruptedFile();
    return scene;
}

std::shared_ptr<OBSPScrapText> CopyOf(OBSPText& text, const OBGenericRange<int>& range)
{
    std::unique_ptr<OBTxeScrapBase> scrap = text.CopyToScrap(OBRangeSpec(range));
    OB_ASSERT(dynamic_cast<OBSPScrapText*>(scrap.get()) != nullptr, kSource);
    return std::shared_ptr<OBSPScrapText>(static_cast<OBSPScrapText*>(scrap.release()));
}

bool EndsWithReturn(OBTxeText& text)
{
    const std::int32_t length = text.TextLength();
    return length > 0 && text.CharAt(length - 1) == '\r';
}

} // namespace

OBSceneCopyScrap::OBSceneCopyScrap(OBScript& script, OBScript::SceneList::const_iterator first,
                                   OBScript::SceneList::const_iterator end)
{
    CopyScenes(script, first, end);
}

void OBSceneCopyScrap::Read(OBIStream& stream)
{
    const std::int32_t count = ReadRequiredLong(stream);
    // Each scene takes at least its index and its frame's length.
    if (count < 0 || count > stream.GetRemaining() / (2 * kWordSize))
        OBThrowCorruptedFile();
    Scenes scenes;
    for (std::int32_t scene = 0; scene < count; ++scene) {
        const std::int32_t index = ReadRequiredLong(stream);
        scenes[index] = ReadScene(stream);
    }
    const std::int32_t source = ReadRequiredLong(stream);
    for (auto& [index, scene] : scenes)
        mScenes[index] = std::move(scene);
    mSourceId = source;
}

void OBSceneCopyScrap::Write(OBOStream& stream) const
{
    stream.WriteLong(SceneCount());
    for (const auto& [index, scene] : mScenes) {
        stream.WriteLong(index);
        stream.WriteObject(*scene);
    }
    stream.WriteLong(mSourceId);
}

void OBSceneCopyScrap::CopyScenes(OBScript& script, OBScript::SceneList::const_iterator first,
                                  OBScript::SceneList::const_iterator end)
{
    mScenes.clear();
    mSourceId = script.GetScrapSourceId();
    OBSPText& text = *script.GetText();
    const OBGenericRange<int> selection = text.GetSelectionRange();
    for (auto scene = first; scene != end; ++scene)
        AddScene(script, *scene);
    text.SetSelection(OBRangeSpec(selection), 0);
}

void OBSceneCopyScrap::AddScene(OBScript& script, const OBParagraphRef& scene)
{
    const std::int32_t key = script.FindScene(scene);
    OBSPText& text = *script.GetText();
    if (text.TextLength() == 0)
        return;
    const OBGenericRange<int> range = scene.Range();
    if (range.IsEmpty()) {
        AddEmptyScene(script, key, range);
        return;
    }
    mScenes[key] = CopyOf(text, range);
}

// An empty heading ends the text: its scrap takes the mark before it, and the heading's own elements and run.
void OBSceneCopyScrap::AddEmptyScene(OBScript& script, std::int32_t key, const OBGenericRange<int>& range)
{
    OBSPText& text = *script.GetText();
    std::shared_ptr<OBSPScrapText> scene = CopyOf(text, {std::max(range.mStart - 1, 0), range.mEnd});
    scene->Fill(OBRangeSpec(range), script);
    mScenes[key] = std::move(scene);
}

void OBSceneCopyScrap::InsertInto(OBScript& script, std::int32_t index)
{
    if (mScenes.empty())
        return;
    const std::int32_t count = script.GetSceneCount();
    index = std::max(index, 0);
    std::int32_t offset = 0;
    std::optional<OBSPParagraphRun> emptySceneRun;
    if (index < count) {
        offset = script.GetSceneStart(index);
        if (const OBParagraphRef scene = script.GetScene(index); scene.Range().IsEmpty())
            emptySceneRun = TakeRun(scene);
    } else if (count > 0) {
        offset = AppendAfterLastScene(script);
    }
    // Whatever follows the scenes stays a paragraph of its own.
    if (index < count || offset < script.GetText()->TextLength())
        EndLastSceneWithReturn();
    for (const auto& [sceneIndex, scene] : mScenes)
        offset = InsertScene(script, *scene, offset);
    if (emptySceneRun)
        OBParagraphRef(script.GetText(), offset).SetRunInfo(*emptySceneRun);
}

// The last scene has no mark to paste after: the text gains one, and the copy loses its own so that the script
// does not end in an empty paragraph.
std::int32_t OBSceneCopyScrap::AppendAfterLastScene(OBScript& script)
{
    OBSPText& text = *script.GetText();
    const std::int32_t offset = script.GetScene(script.GetSceneCount() - 1).Range().mEnd + 1;
    text.InsertText("\r", gDocumentEndSpec, false, false);
    OBTxeText& last = *LastScene().Text();
    if (EndsWithReturn(last))
        last.DeleteText(OBRangeSpec(last.TextLength() - 1, last.TextLength()));
    return offset;
}

// A script's last scene is copied without a mark: in front of other text it would run into the paragraph after it.
void OBSceneCopyScrap::EndLastSceneWithReturn()
{
    OBTxeText& last = *LastScene().Text();
    if (!EndsWithReturn(last))
        last.InsertText("\r", OBRangeSpec(last.TextLength()), false, false);
}

// Text inserted at an empty paragraph stays with that paragraph's run: an empty heading ending the text, with the
// scenes going in front of it, gives its run up here and takes it back once it has moved past them.
std::optional<OBSPParagraphRun> OBSceneCopyScrap::TakeRun(const OBParagraphRef& scene)
{
    OBSPParagraphRun* run = scene.FindRun();
    if (run == nullptr)
        return std::nullopt;
    OBSPParagraphRun kept = *run;
    const OBGenericRange<int> range = run->GetRange();
    *run = OBSPParagraphRun();
    run->SetRange(range);
    return kept;
}

std::int32_t OBSceneCopyScrap::InsertScene(OBScript& script, OBSPScrapText& scene, std::int32_t offset)
{
    const std::int32_t length = scene.Text()->TextLength();
    if (script.GetText()->PasteScrapAt(scene, OBRangeSpec(offset)).IsEmpty())
        return offset;
    if (length > 1)
        return offset + length;
    script.SetElementTypeOfRange(OBElement::kSceneHeading, OBRangeSpec(offset), false);
    return offset + 1;
}

bool OBSceneCopyScrap::CanInsertAt(const OBScript& script, std::int32_t index) const
{
    if (mScenes.empty() || index > script.GetSceneCount())
        return false;
    if (!IsFromScript(script))
        return true;
    return mScenes.count(index) == 0 && mScenes.count(index - 1) == 0;
}

bool OBSceneCopyScrap::IsFromScript(const OBScript& script) const
{
    return script.GetScrapSourceId() == mSourceId;
}

std::set<std::int32_t> OBSceneCopyScrap::SceneIndices() const
{
    std::set<std::int32_t> indices;
    for (const auto& entry : mScenes)
        indices.insert(entry.first);
    return indices;
}

std::string OBSceneCopyScrap::PlainText() const
{
    std::string text;
    for (const auto& entry : mScenes)
        text += entry.second->Text()->GetText(gDocumentRangeSpec, false, false);
    return text;
}

OBSPScrapText& OBSceneCopyScrap::LastScene() const
{
    return *mScenes.rbegin()->second;
}

std::unique_ptr<OBSceneCopyScrap> ReadSceneCopyScrap(OBMemObject& data)
{
    auto scrap = std::make_unique<OBSceneCopyScrap>();
    OBIStream stream(data);
    stream.Rewind();
    // A missing or empty frame would leave the scrap as made, not read.
    if (ReadRequiredLong(stream) < 0)
        OBThrowCorruptedFile();
    stream.Rewind();
    stream.ReadObject(*scrap);
    return scrap;
}

std::unique_ptr<OBSceneCopyScrap> ReadSceneCopyScrap()
{
    const std::unique_ptr<OBMemObject> data = OBClipboard::GetData(gOBSceneScrapType);
    if (!data)
        OBThrowCorruptedFile();
    return ReadSceneCopyScrap(*data);
}
