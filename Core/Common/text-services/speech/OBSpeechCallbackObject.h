// Told when the speech engine has finished speaking an utterance.
#pragma once

class OBSpeechCallbackObject {
public:
    virtual ~OBSpeechCallbackObject() = default;
    // Called on the main event loop, never from inside Speak.
    virtual void SpeechDone() = 0;
};
