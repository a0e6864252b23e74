// Prints a script with its document's print settings: after the print dialog and, when the print options ask for it,
// the format assistant's check, the pages their range and the print options choose.
#pragma once

#include "Core/Common/printing/OBPrintMgr.h"

#include <cstdint>

class OBSPDocument;

class OBScriptPrintMgr : public OBPrintMgr {
public:
    // Shown when the user turns the format assistant off while printing.
    static constexpr std::int32_t kAssistantTurnedOffString = 237;

    // The document must outlive the manager.
    OBScriptPrintMgr(const OBPrintSpec& spec, OBSPDocument& document) : OBPrintMgr(spec, 0), mDocument(document) {}

protected:
    // False when the user cancelled the print dialog or the format assistant stopped the print.
    bool Prepare(int request) override;
    // The script's header and footer margins are first offered to be raised to where the printer reaches.
    bool DoPrint() override;

private:
    // The pre-scan question; the assistant checks the script only when the user confirms it.
    bool AskFormatAssistant();
    bool RunFormatAssistant();

    OBSPDocument& mDocument;
};
