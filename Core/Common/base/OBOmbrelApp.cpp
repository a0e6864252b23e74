/*
 * Runs the application's start-up and shutdown steps and reads the settings behind them.
 * Initialize starts the application, sets the locale and, while a preference asks for it, copies
 * old user dictionaries; DidInitialize then turns that preference off so that the copy is not
 * asked for again. Speech is optional: a failed start leaves the engine pointer null.
 */
#include "Core/Common/base/OBOmbrelApp.h"

#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngineImp.h"
#include "Core/Common/streams/OBDocumentMagic.h"

#include <clocale>

namespace {

const char* const kUserDictionaryName = "User Dictionary.obdct";

void CarryOverFolder(const OBDirectory& source, OBDirectory& target)
{
    if (!OBFileSpec(source.GetDirectorySpec(), kUserDictionaryName).Exists())
        return;
    const OBDirectory copy = target.CreateSubdirectory(source.GetName());
    source.FileNamed(kUserDictionaryName).Copy(OBFileSpec(copy.GetDirectorySpec(), kUserDictionaryName), OBFileReplace::kNever);
}

} // namespace

OBOmbrelApp* OBOmbrelApp::sInstance = nullptr;

OBOmbrelApp::OBOmbrelApp()
{
    sInstance = this;
}

OBOmbrelApp::~OBOmbrelApp()
{
    // A later instance may have taken the pointer over; it is then left alone.
    if (sInstance == this)
        sInstance = nullptr;
}

void OBOmbrelApp::Initialize()
{
    Start();
    SetLocale();
    if (OBAppPrefs::Instance().GetCarryOverDictionaries())
        CarryOverUserDictionaries();
}

void OBOmbrelApp::DidInitialize()
{
    OBAppPrefs::Instance().SetCarryOverDictionaries(false);
}

std::uint32_t OBOmbrelApp::GetDocumentMagic() const
{
    return kOBDocumentMagic;
}

std::uint32_t OBOmbrelApp::GetLockedDocumentMagic() const
{
    return kOBLockedDocumentMagic;
}

std::uint32_t OBOmbrelApp::GetUndoLevels() const
{
    return OBAppPrefs::Instance().GetUndoLevels();
}

void OBOmbrelApp::EnsureDocument()
{
    // The workspace is tried only when the preference asks for it; if nothing was reopened, a new
    // document follows.
    if (OBAppPrefs::GetWorkspace() && ReopenWorkspaceList())
        return;
    NewDocument();
}

void OBOmbrelApp::SetLocale()
{
    // An unknown locale name leaves the current locale in place.
    std::setlocale(LC_ALL, OBGetResString({"Additional Strings", 418}).c_str());
}

void OBOmbrelApp::CarryOverUserDictionaries()
{
    try {
        const OBDirectory source = OBDirectory(OBDirectoryFactory::Get().GetUserApplicationSupportFolder())
                                       .GetSubdirectory("Ombrel")
                                       .GetSubdirectory("Ombrel 7");
        OBDirectory target = OBDirectoryFactory::Get().GetUserDataFolder();
        // An exception at one folder skips the folders after it; copies already made stay.
        for (auto item = OBDirectoryIterator::Begin(source, false); item != OBDirectoryIterator::End(source); ++item) {
            if (!item->IsFile())
                CarryOverFolder(OBDirectory(item->GetDirectorySpec()), target);
        }
    } catch (...) {
    }
}

void OBOmbrelApp::StartServices()
{
    OBApp::StartServices();
    try {
        mSpeechEngine = std::make_unique<OBTextToSpeechEngine>([this] { return MakeSpeechEngineImp(); });
    } catch (...) {
    }
}

void OBOmbrelApp::StopServices()
{
    // Released before the base services stop, the reverse of the start order.
    mSpeechEngine.reset();
    OBApp::StopServices();
}
