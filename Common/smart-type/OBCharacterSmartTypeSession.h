// Smart type in a character cue: the name, then its extension; "(" opens the extension, and an empty cue is offered
// the speaker who is likely to answer.
#pragma once

#include "Common/smart-type/OBSmartTypeSession.h"

class OBCharacterElement;

class OBCharacterSmartTypeSession : public OBSmartTypeSession {
public:
    using OBSmartTypeSession::OBSmartTypeSession;

    std::int32_t GetPartIndex() override;
    std::vector<std::string> ListFor(std::int32_t part) override;
    std::unique_ptr<OBTextElement> NewParser() override;
    bool HandleKeyFirst(const OBKeyEvent& event) override;
    std::string GetPartText() override;
    bool OnTab(const OBKeyEvent& event) override;
    bool OnRightArrow(const OBKeyEvent& event) override;
    bool OnReturn(const OBKeyEvent& event) override;
    std::string GetGuess() override;
    void GuessSpeaker() override;
    bool IsAtCompletablePosition() override;

private:
    OBCharacterElement Parse();
    // Inserts the guessed name into an empty cue; false when there was nothing to insert.
    bool InsertGuess();
    void OpenExtension(const OBCharacterElement& cue);

    std::string mGuessedName;
};
