/*
 * Moves scene summaries between paragraph runs and embedded objects in the text. Embedding walks
 * scene by scene and inserts an object before the heading's mark; extracting searches for the
 * objects one after another, gives each summary to its heading's run and deletes the object. Both
 * work under one StSummaryMove, whose guard and kept selection last until the function returns.
 */
#include "Common/script-text/scenes/OBSceneSummaries.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Common/script-text/scenes/OBSceneSummaryEmbedRef.h"
#include "Common/script-text/StKeepSelection.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <algorithm>

namespace {

constexpr std::int32_t kObjectLength = 2;

// Neither move is the writer's edit, so neither is marked as a revision.
class StSummaryMove {
public:
    explicit StSummaryMove(OBSPText& text) : mGuard(text, 0), mKeep(text)
    {
        text.Data().Data().mRevisionMgr.SetRevisionMode(false);
    }

private:
    // Members are destroyed in reverse order, so mKeep ends while the guard is still open.
    OBTextUpdateGuard mGuard;
    StKeepSelection mKeep;
};

OBGenericRange<int> SceneAt(OBSPText& text, std::int32_t offset)
{
    return text.GetRange(OBSceneRangeSpec(OBTextPosition(offset), OBSceneRangeSpec::SceneEnd::Whole));
}

OBSPParagraphRun* RunAt(OBSPText& text, std::int32_t offset)
{
    return dynamic_cast<OBSPParagraphRun*>(text.ParagraphDataMgr().FindRunAt(offset));
}

} // namespace

void EmbedSceneSummaries(OBSPText& text)
{
    const StSummaryMove move(text);
    // Text before the first heading counts as a scene here, so its first paragraph is handled the
    // same way.
    for (std::int32_t position = 0;;) {
        OBGenericRange<int> scene = SceneAt(text, position);
        const OBGenericRange<int> heading =
            text.GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(scene.mStart)));
        if (const OBSPParagraphRun* run = RunAt(text, heading.mStart)) {
            text.SetSelection(OBRangeSpec(heading.mEnd), 0);
            text.InsertEmbeddedRef(OBSceneSummaryEmbedRef(run->GetSceneSummary()), heading.mEnd);
            // The object has lengthened the text, so the scene is measured again; the old end
            // would fall short of the next scene's start.
            scene = SceneAt(text, position);
        }
        position = scene.mEnd;
        if (position >= text.GetDocumentRange().mEnd)
            break;
    }
}

void ExtractSceneSummaries(OBSPText& text)
{
    const StSummaryMove move(text);
    std::int32_t offset = 0;
    for (OBEmbeddedRef found = text.FindEmbeddedRef(OBSearchDirection::Forward, offset, OBSceneSummaryEmbedRef::kType);
         !found.IsEmpty();
         found = text.FindEmbeddedRef(OBSearchDirection::Forward, offset, OBSceneSummaryEmbedRef::kType)) {
        // The offset is now where the object was found; the next search starts again from there,
        // as the object is gone by then.
        const OBSceneSummaryEmbedRef summary(found.Item());
        const OBGenericRange<int> heading = text.GetParagraphRange(offset);
        OBAbstractParagraphRun* run = text.ParagraphDataMgr().FindRunAt(offset);
        if (run == nullptr)
            run = text.ParagraphDataMgr().InsertRunAt(offset);
        run->SetRange(heading);
        if (auto* sceneRun = dynamic_cast<OBSPParagraphRun*>(run))
            sceneRun->SetSceneSummary(summary.Summary());
        text.DeleteRange(OBRangeSpec(offset, std::min(offset + kObjectLength, text.TextLength())));
    }
}
