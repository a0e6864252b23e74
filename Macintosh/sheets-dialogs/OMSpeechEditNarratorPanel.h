// The casting sheet's Narrator panel: the actor who reads everything but dialogue, and the elements read at all,
// each checked while it is read.
#pragma once

#include "Common/dialogs/OBSpeechEditNarratorPanel.h"
#include "Common/elements/OBElement.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditPanel.h"
#include "platform/framework/LPane.h"

#include <cstdint>
#include <vector>

class LControlPane;
class OMDataIDTable;

struct OMSpeechElementEntry {
    OBElement mElement;
    // Nonzero: the element is not read aloud.
    std::int32_t mSkipped = 0;
};

class OMSpeechEditNarratorPanel : public OBSpeechEditNarratorPanel, public OMSpeechEditPanel {
public:
    static constexpr PaneIDT kElementTableID = FourCC("NETB");
    static constexpr PaneIDT kVoiceTableID = FourCC("NVTB");
    static constexpr PaneIDT kPreviewID = FourCC("PRVN");
    static constexpr MessageT msg_ElementClicked = FourCC("SLEL");

    explicit OMSpeechEditNarratorPanel(OMSpeechEditSheet& sheet);

    void AddElementEntry(std::size_t index, bool read) override;
    bool IsElementSkipped(std::size_t index) const override;
    void ListenToMessage(MessageT message, void* parameter) override;
    void InitPanel() override;
    void ShowPanel() override;
    void HidePanel() override { StoreNarrator(); }
    // The narrator with the selected actor, none selected naming none, and the elements not read.
    void StoreNarrator();

    // Null when there is no entry n.
    const OMSpeechElementEntry* EntryAt(SInt32 identifier) const;

private:
    void FillElementTable();
    void FillVoiceTable();
    void UpdatePreviewButton();

    OMDataIDTable* mElementTable = nullptr;
    OMDataIDTable* mVoiceTable = nullptr;
    LControlPane* mPreviewButton = nullptr;
    std::vector<OMSpeechElementEntry> mEntries;
};
