// Reads the script of the front display aloud, one paragraph at a time: the narrator's voice for every element but
// dialogue, the speaking character's actor for dialogue. The engine's end of each paragraph starts the next.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/speech/OBSpeechCallbackObject.h"

#include <cstdint>
#include <set>
#include <string>

class OBRangeSpec;
class OBSPText;
class OBSpeechListener;
class OBTextDisplay;
class OBTextToSpeechEngine;

class OBTextToSpeechPlayer : public OBSpeechCallbackObject, public OBObserver {
public:
    enum State : std::int32_t { kStopped = 0, kSpeaking = 1, kPaused = 2 };

    // Throws OBTextToSpeechException without a speech engine.
    OBTextToSpeechPlayer();
    ~OBTextToSpeechPlayer() override;
    OBTextToSpeechPlayer(const OBTextToSpeechPlayer&) = delete;
    OBTextToSpeechPlayer& operator=(const OBTextToSpeechPlayer&) = delete;

    void SpeechDone() override;
    // A caret reads on to the end of the text, a selection to its end. The listener may be null.
    void Speak(const OBRangeSpec& range, OBSpeechListener* listener);
    void Stop();
    std::int32_t GetState() const { return mState; }
    std::int32_t GetCurrentOffset() const { return mCurrentOffset; }
    void Pause();
    void Resume();
    bool IsPaused() const;
    void SkipForward();
    // Unread paragraphs are passed over backwards.
    void SkipBack();
    void SpeakDocument();
    void MoveToEnd();
    void Notify(const OBNotification& notification) override;

    bool GetFollow() const { return mFollow; }
    void SetFollow(bool follow) { mFollow = follow; }

    // True when a paragraph went to the engine.
    bool SpeakNextParagraph();
    bool ShouldReadElement(const std::string& name) const;
    // Straight quotes, and blanks around each "...".
    static std::string PrepareSpokenText(const std::string& text);

private:
    struct Paragraph;

    // Null when the display shows no script.
    OBSPText* Script() const;
    bool StartAgainAtTheEnd();
    Paragraph NextParagraph(OBSPText& script);
    void ReadParagraph(OBSPText& script, const Paragraph& paragraph);
    void ShowParagraph(std::int32_t start, std::int32_t end);
    void SelectQuietly(std::int32_t start, std::int32_t end);
    bool NothingRead();

    OBTextDisplay* mDisplay = nullptr;
    OBTextToSpeechEngine* mEngine = nullptr;
    std::int32_t mNextOffset = 0;
    std::int32_t mRangeEnd = 0;
    std::int32_t mCurrentOffset = 0;
    std::int32_t mCurrentEnd = 0;
    OBSpeechListener* mListener = nullptr;
    std::int32_t mState = kStopped;
    bool mFollow = true;
    bool mSelectionOnly = false;
    std::set<std::string> mSkippedElements;
};
