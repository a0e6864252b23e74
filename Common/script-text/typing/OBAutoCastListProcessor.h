// Keeps a script's cast lists right while the writer is idle: the paragraph of the chosen cast-list element after
// a scene heading names the scene's speakers in the order they first speak, keeping a typed "Extras". A list
// holding the caret waits until the caret leaves; each rewrite joins the undo step before it.
#pragma once

#include "Core/Common/text-services/OBTextProcessor.h"

#include <cstdint>
#include <string>
#include <vector>

class OBElement;
class OBSPText;

class OBAutoCastListProcessor : public OBTextProcessor {
public:
    static constexpr double kIdleCallsPerSecond = 2.0;

    // The text outlives the processor. Disabled until the text enables it.
    explicit OBAutoCastListProcessor(OBSPText& text);

    // Also when the text's generation setting changed since the last pass.
    bool HasPendingWork() override;
    // Switching generation on queues the whole text first, as edited text.
    void ProcessPending(int budget) override;

protected:
    // Lists skipped for holding the caret are added to `skipped`.
    void ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& skipped) override;

private:
    bool Generates() const;
    // The first paragraph of the element at or after the offset; -1 when none.
    std::int32_t NextParagraphOf(const OBElement* element, std::int32_t offset) const;
    // The start of the nearest paragraph of the element at or before the offset; 0 when none.
    std::int32_t PreviousParagraphOf(const OBElement* element, std::int32_t offset) const;
    // Answers by how much the text grew.
    std::int32_t UpdateCastListParagraph(std::int32_t offset);
    // The list for the paragraph at the offset; empty when no one speaks after it in its scene.
    std::string BuildCastList(std::int32_t offset, const std::string& current) const;

    OBSPText& mText;
    bool mLastAutomaticallyGenerate;
};
