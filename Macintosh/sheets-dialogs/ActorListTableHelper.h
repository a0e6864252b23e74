// Names the rows of a casting-sheet table of actors: row n is the script's actor n.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMSpeechEditSheet;

class ActorListTableHelper : public OMTableHelper {
public:
    explicit ActorListTableHelper(OMSpeechEditSheet& sheet) : mSheet(sheet) {}

    std::string GetText(SInt32 identifier) override;

private:
    OMSpeechEditSheet& mSheet;
};

// The narrator's voices and the actors panel list the actors alike.
using NarratorActorListTableHelper = ActorListTableHelper;
using ActorsTableHelper = ActorListTableHelper;
