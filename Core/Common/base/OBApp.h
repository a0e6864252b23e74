// The platform-neutral base of the application object: its services' start and stop, idle work
// and the questions other subsystems ask of the application wherever they run.
#pragma once

#include "Core/Common/documents/OBAutoSaveMgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBFile;
class OBFileSpec;

class OBApp {
public:
    enum class State { StartingServices, StoppingServices, Running };

    // The one application, or null outside its lifetime.
    static OBApp* GetInstance() { return sInstance; }

    OBApp();
    // Services still running here are a fault of the derived class, which stops them in its own
    // destructor; the base cannot reach them any more and must not throw.
    virtual ~OBApp();
    OBApp(const OBApp&) = delete;
    OBApp& operator=(const OBApp&) = delete;

    virtual void Initialize() {}
    virtual void DidInitialize() {}
    virtual std::string GetDefaultFontName() const = 0;
    virtual std::uint32_t GetDocumentMagic() const = 0;
    virtual std::uint32_t GetLockedDocumentMagic() const = 0;
    // Due time handlers.
    virtual void Idle();
    virtual bool IsInForeground() const = 0;
    virtual std::vector<std::string> GetDocumentExtensions() const { return {}; }
    virtual void OpenDocumentFile(const OBFile& file) = 0;

    // Each runs once however often it is called.
    void Start();
    void Stop();
    bool IsStarted() const { return mStarted; }
    State GetServicesState() const { return mState; }

    void OpenIfExists(const OBFileSpec& spec);
    // Null while the services are stopped.
    OBAutoSaveMgr* GetAutoSaveMgr() const { return mAutoSaveMgr.get(); }

protected:
    // The font-mapping table from the settings, and autosave.
    virtual void StartServices();
    virtual void StopServices();
    // The open documents in the application's order, for autosave.
    virtual std::vector<OBAutoSaveMgr::Document*> GetAutoSaveDocuments() const { return {}; }

private:
    bool mStarted = false;
    State mState = State::Running;
    std::unique_ptr<OBAutoSaveMgr> mAutoSaveMgr;

    static OBApp* sInstance;
};
