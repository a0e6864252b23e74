// Spelling as one types in a script: beside the usual checking, the words smart type knows and the names of the
// script's cues are handed to the spelling engine to ignore whenever the spelling cache is updated, so that the
// script's names pass.
#pragma once

#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OBSPText;

class OBSPAutoSpellChecker : public OBAutoSpellChecker {
public:
    OBSPAutoSpellChecker(OBSPText* text, boost::shared_ptr<OBSpellCheck> spellCheck);

    void Notify(const OBNotification& notification) override;
    // Null when the checker has no text.
    OBSPText* GetSPText() const { return mSPText; }

private:
    // The cues' names, read through the text again only once it changed: the cache is updated before every check.
    const std::vector<std::string>& Speakers();

    OBSPText* mSPText;
    std::optional<std::pair<std::uint64_t, std::vector<std::string>>> mSpeakers;
};
