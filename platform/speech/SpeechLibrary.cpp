/*
 * Opens the espeak-ng library at run time and fills a table with the addresses of the calls in
 * use, once for the process.
 */
#include "platform/speech/SpeechLibrary.h"

#include "Core/Common/base/OBException.h"

#include <dlfcn.h>

#include <optional>

namespace {

constexpr char kLibrary[] = "libespeak-ng.so.1";

// The pointer type comes from the field passed in and nothing checks it against the name, so the
// two must name the same function.
template <typename Call>
void Resolve(void* library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(::dlsym(library, name));
    if (call == nullptr)
        throw OBTextToSpeechException();
}

std::optional<SpeechLibrary> Load()
{
    // Binding at once makes a missing symbol fail here instead of at a later call.
    void* library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    SpeechLibrary calls;
    try {
        Resolve(library, "espeak_ng_InitializePath", calls.InitializePath);
        Resolve(library, "espeak_ng_Initialize", calls.Initialize);
        Resolve(library, "espeak_ng_ClearErrorContext", calls.ClearErrorContext);
        Resolve(library, "espeak_ng_InitializeOutput", calls.InitializeOutput);
        Resolve(library, "espeak_SetSynthCallback", calls.SetSynthCallback);
        Resolve(library, "espeak_ng_SetVoiceByName", calls.SetVoiceByName);
        Resolve(library, "espeak_ng_SetParameter", calls.SetParameter);
        Resolve(library, "espeak_ng_Synthesize", calls.Synthesize);
        Resolve(library, "espeak_ng_Cancel", calls.Cancel);
    } catch (const OBTextToSpeechException&) {
        ::dlclose(library);
        return std::nullopt;
    }
    return calls;
}

} // namespace

const SpeechLibrary& SpeechLibrary::Get()
{
    // A failed load is remembered too: later calls throw without trying again.
    static const std::optional<SpeechLibrary> loaded = Load();
    if (!loaded)
        throw OBTextToSpeechException();
    return *loaded;
}
