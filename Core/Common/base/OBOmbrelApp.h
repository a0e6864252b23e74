// The word processor's platform-neutral half of the application object: its start-up and
// services, the settings it reads, and the questions of New and quit that do not touch the platform.
#pragma once

#include "Core/Common/base/OBApp.h"

#include <cstdint>
#include <memory>

class OBTextToSpeechEngine;
class OBTextToSpeechEngineImp;

class OBOmbrelApp : public OBApp {
public:
    // The one word processor application, or null outside its lifetime.
    static OBOmbrelApp* Instance() { return sInstance; }

    OBOmbrelApp();
    ~OBOmbrelApp() override;

    // Services, locale and the carry-over of the previous version's user dictionaries.
    void Initialize() override;
    void DidInitialize() override;
    std::string GetDefaultFontName() const override { return "Courier Ombrel"; }
    std::uint32_t GetDocumentMagic() const override;
    std::uint32_t GetLockedDocumentMagic() const override;

    std::uint32_t GetUndoLevels() const;
    // The reopened workspace, or else a new document.
    void EnsureDocument();
    virtual void WillQuit() {}
    virtual void NewDocument() = 0;

    void SetLocale();
    // Copies each "User Dictionary.obdct" of the previous version's folders that the current
    // version lacks; any failure ends the whole step silently.
    static void CarryOverUserDictionaries();

protected:
    void StartServices() override;
    void StopServices() override;
    // The platform's speech synthesiser; a failure to make one leaves the program without speech.
    virtual std::unique_ptr<OBTextToSpeechEngineImp> MakeSpeechEngineImp() = 0;
    // Documents open when the program last quit, opened again; false when none was.
    virtual bool ReopenWorkspaceList() { return false; }

private:
    std::unique_ptr<OBTextToSpeechEngine> mSpeechEngine;

    static OBOmbrelApp* sInstance;
};
