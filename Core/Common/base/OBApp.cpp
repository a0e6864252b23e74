/*
 * Registers the constructed application as the current instance and brackets its running time with
 * the start and stop of its services. The state tells which phase is under way while the virtual
 * service hooks run. Font mappings are loaded at start and saved at stop, and autosave exists
 * between the two.
 */
#include "Core/Common/base/OBApp.h"

#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/base/OBTimeHandler.h"

OBApp* OBApp::sInstance = nullptr;

OBApp::OBApp()
{
    sInstance = this;
}

OBApp::~OBApp()
{
    // A later application may have taken the place; then its registration stays.
    if (sInstance == this)
        sInstance = nullptr;
}

void OBApp::Idle()
{
    OBTimeHandler::Dispatch();
}

void OBApp::Start()
{
    if (mStarted)
        return;
    mState = State::StartingServices;
    StartServices();
    mState = State::Running;
    // Set last, so after an exception from StartServices another Start tries again.
    mStarted = true;
}

void OBApp::Stop()
{
    if (!mStarted)
        return;
    mState = State::StoppingServices;
    StopServices();
    mState = State::Running;
    mStarted = false;
}

void OBApp::OpenIfExists(const OBFileSpec& spec)
{
    if (spec.Exists())
        OpenDocumentFile(OBFile(spec));
}

void OBApp::StartServices()
{
    // The pointer is not kept here: the next line relies on the constructor registering the object
    // with Instance().
    if (OBFontMappingMgr::Instance() == nullptr)
        new OBFontMappingMgr;
    OBFontMappingMgr::Instance()->LoadFromPreferences();
    mAutoSaveMgr = std::make_unique<OBAutoSaveMgr>([this] { return GetAutoSaveDocuments(); });
}

void OBApp::StopServices()
{
    if (OBFontMappingMgr* mapping = OBFontMappingMgr::Instance())
        mapping->SaveToPreferences();
    mAutoSaveMgr.reset();
}
