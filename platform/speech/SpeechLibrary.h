// The speech synthesiser's library, loaded when speech is first started, so that a session that never speaks maps
// neither it nor the sound libraries it brings. It stays for the process, as the synthesiser cannot start twice.
#pragma once

#include <espeak-ng/espeak_ng.h>

struct SpeechLibrary {
    // Throws OBTextToSpeechException when the library or one of these calls is missing.
    static const SpeechLibrary& Get();

    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) SetParameter = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_Cancel) Cancel = nullptr;
};
