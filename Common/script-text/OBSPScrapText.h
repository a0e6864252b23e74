// The clipboard scrap of a script: besides the copied text, the script's elements, the runs of the scene headings
// copied whole and, for a copy that begins inside a speech, who speaks. Pasting it makes room in the target script
// by the elements on both sides.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "TxeText/Common/clipboard/OBTxeScrapText.h"

#include <cstdint>
#include <string>
#include <vector>

class OBRangeSpec;
class OBSPText;
class OBScript;
class OBScriptRange;

class OBSPScrapText : public OBTxeScrapText {
public:
    OBSPScrapText();

    // After the text scrap's fields: the elements, the speaker, the run count and the runs. A run that does not lie
    // in the scrap's text is refused as a damaged file.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Records the elements, speaker and whole scene headings of the range of the script's text; the base scrap
    // must hold the range's text and state already.
    void Fill(const OBRangeSpec& spec, OBScript& script);
    // Inserts the paragraph breaks and the speaker's cue the pasted text needs in the target; answers the offset to
    // paste at.
    std::int32_t PrepareTarget(OBTxeText& target, std::int32_t offset) override;
    // False where the paragraph's style belongs to no element of the scrap.
    bool ParagraphHasElementType(std::int32_t type, std::int32_t position);
    // Forgets the speaker and the scene headings' runs of an earlier copy.
    void ClearScrapExtras();
    // A cue with its speech, a run of speech paragraphs, or (with both smart paste options on) part of one speech
    // paragraph: its speaker must travel with it.
    bool IsDialogueBlock(const OBScriptRange& range) const;

    OBElementList& Elements() { return mElements; }
    const std::string& SpeakerName() const { return mSpeakerName; }
    // The runs of the scene headings copied whole; ranges count from the start of the copy.
    const std::vector<OBSPParagraphRun>& ScrapExtras() const { return mSceneRuns; }

private:
    // A copied text names its styles afresh; its paragraphs take back the ids they have in the script, which the
    // elements carry.
    void KeepElementIds(OBSPText& text, const OBGenericRange<int>& range);
    // The cue before the range, unless an action or heading lies between.
    void RecordSpeaker(OBSPText& text, const OBGenericRange<int>& range);
    void RecordSceneRuns(OBSPText& text, const OBGenericRange<int>& range);
    bool First(std::int32_t type);
    bool Last(std::int32_t type);
    std::int32_t Base(OBSPText& target, std::int32_t offset);
    std::int32_t SpeakerRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph);
    std::int32_t DialogueEndRule(OBSPText& target, std::int32_t offset);
    std::int32_t DialogueRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph);
    std::int32_t CharacterRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph);
    std::int32_t ParentheticalRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph);

    OBElementList mElements;
    std::string mSpeakerName;
    std::vector<OBSPParagraphRun> mSceneRuns;
};
