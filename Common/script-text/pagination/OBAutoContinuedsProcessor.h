// Keeps the continued marks of a script's character cues right while the writer is idle: a cue that speaks again
// after only action gets the mark, one that no longer does loses it. Each pass looks at the visible text only and
// leaves the cue holding the caret alone; each change is one undo step and no revision.
#pragma once

#include "Core/Common/text-services/OBTextProcessor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OBScript;
class OBSPText;

inline const std::string kCharacterContinuedChanged = "character continued changed";

class OBAutoContinuedsProcessor : public OBTextProcessor {
public:
    static constexpr std::int32_t kIdlePeriodMs = 500;

    // The script must outlive the processor. Disabled until the script enables it.
    explicit OBAutoContinuedsProcessor(OBScript& script);

    // One pass over the visible text; the budget is not used.
    void ProcessPending(int budget) override;
    // For output: every cue of the text at once, the one holding the caret too. Skipped while the text and the
    // mark's settings are as the last such pass left them: its marks are still right.
    void ProcessWholeText();
    // From every cue of the text, the writer's own marks included, as no revision.
    void RemoveAllContinuedMarks();

    // For the object's life the text changes only to be put back as it was, as output hides parts of it: the
    // marks of a whole pass before stay right after.
    class StTextPutBack {
    public:
        explicit StTextPutBack(OBAutoContinuedsProcessor& processor);
        ~StTextPutBack();
        StTextPutBack(const StTextPutBack&) = delete;
        StTextPutBack& operator=(const StTextPutBack&) = delete;

    private:
        OBAutoContinuedsProcessor& mProcessor;
        bool mPassStands;
    };

protected:
    // Cues skipped for holding the caret are added to `skipped`.
    void ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& skipped) override;

private:
    OBSPText& Text() const;
    // To whole paragraphs, and on over a cue that follows.
    OBGenericRange<int> ExtendRange(const OBGenericRange<int>& range) const;
    // The cue's characters, without its paragraph mark.
    OBGenericRange<int> CueRange(std::int32_t offset) const;
    // The cue before another, as a pass walking forward found it: its characters, and whether a Scene Heading lies
    // between the two.
    struct PreviousCue {
        std::string text;
        bool crossedHeading = false;
    };
    // Without the cue before, it is searched for back from the cue.
    void FixCue(std::int32_t offset, const PreviousCue* previous = nullptr);
    // The same for a cue whose characters are known; gives them as the fix leaves them.
    std::string FixCueAt(std::int32_t offset, const OBGenericRange<int>& cueText, const PreviousCue* previous);
    bool HasContinuedMark(const std::string& cue) const;
    bool ShouldHaveContinued(std::int32_t offset, const std::string& cue, const PreviousCue* previous) const;
    void AddContinuedMark(std::int32_t offset);
    void RemoveContinuedMark(std::int32_t offset);
    void PostChanged() const;

    // What a pass over the whole text depends on.
    struct WholeTextState {
        std::uint64_t text = 0;
        bool automatic = false;
        std::string mark;
        bool operator==(const WholeTextState&) const = default;
    };
    WholeTextState CurrentWholeTextState() const;

    OBScript& mScript;
    bool mAutomatic;
    std::optional<WholeTextState> mWholeTextDone;
};
