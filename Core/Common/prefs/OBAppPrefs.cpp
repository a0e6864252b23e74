/*
 * Keeps the application's settings in one static object that loads itself on first use and stores
 * itself when destroyed. Loading goes in layers: built-in defaults, then a template looked up in
 * the stationery folder, then the record from the data store. The stationery file has a preference
 * key of its own beside that record. The workspace and navigation-key settings bypass the object
 * and go to the preferences at each call.
 */
#include "Core/Common/prefs/OBAppPrefs.h"

#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/graphics/OBTextAppearance.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {

const char* const kStoreKey = "AppP";
const char* const kStationeryKey = "Default Stationery";
const char* const kWorkspaceKey = "Workspace";
const char* const kNavigationKeysKey = "Navigation Keys Mimic Word";
const char* const kDefaultTemplateName = "Screenplay.obxt";

// Three slots of the record that nothing reads any more; they keep their place and value.
constexpr bool kRetiredFlag = true;
constexpr std::uint32_t kRetiredLong = 0;

bool ReadBoolPref(const char* key)
{
    // Preset to true, so that is the answer whenever GetBool leaves the value untouched.
    bool value = true;
    OBPreference().GetBool(key, value);
    return value;
}

} // namespace

OBAppPrefs& OBAppPrefs::Instance()
{
    static OBAppPrefs instance;
    return instance;
}

OBAppPrefs::OBAppPrefs() : OBStreamObject(-1)
{
    Initialize();
}

OBAppPrefs::~OBAppPrefs()
{
    // An exception leaving a destructor would end the program, so a failed save is dropped. When
    // Store throws, the stationery is not written either.
    try {
        Store();
        if (mDefaultStationery.Exists())
            OBPreference().SetFile(kStationeryKey, OBFile(mDefaultStationery));
    } catch (...) {
    }
}

void OBAppPrefs::Store() const
{
    OBPrefsDataStore::Get().Write(*this, kStoreKey);
}

void OBAppPrefs::Initialize()
{
    // Defaults come first because they would overwrite loaded values; the template search precedes
    // the read so that a stored stationery file can replace its result.
    SetDefaults();
    FindDefaultStationery();
    OBPrefsDataStore::Get().Read(*this, kStoreKey);
}

void OBAppPrefs::SetDefaults()
{
    mKeptLong1 = 4;
    mKeptFlag1 = true;
    mElementShortcuts = false;
    mUndoLevels = 5;
    mKeptFlag2 = true;
    mKeptLong2 = 1000;
    mBlackOnWhite = true;
    mNumLock = true;
    mWysiwygFontMenu = false;
    mPressAndHoldMenus = true;
    mSmartQuotes = true;
    mKeptFlag3 = false;
    mCaptSetting = true;
    mCarryOverDictionaries = true;
}

void OBAppPrefs::FindDefaultStationery()
{
    const OBDirectorySpec folderSpec = OBDirectoryFactory::Get().GetStationeryFolder();
    if (!folderSpec.Exists())
        return;
    const OBDirectory folder(folderSpec);
    // The first match ends the search; without one mDefaultStationery keeps its earlier value.
    for (auto item = OBDirectoryIterator::Begin(folder, true); item != OBDirectoryIterator::End(folder); ++item) {
        if (item->IsFile() && item->GetName() == kDefaultTemplateName) {
            mDefaultStationery = OBFileSpec(item->GetDirectorySpec(), kDefaultTemplateName);
            return;
        }
    }
}

void OBAppPrefs::Write(OBOStream& stream) const
{
    // Order and types are the format: Read must take the same eighteen items in the same sequence,
    // and a field inserted midway would shift all later ones.
    stream << mKeptLong1 << mKeptFlag1 << mElementShortcuts << mUndoLevels << mKeptFlag2 << kRetiredFlag << mKeptLong2
           << kRetiredFlag << mBlackOnWhite << mNumLock << mWysiwygFontMenu << mPrinterConfig << mPressAndHoldMenus
           << kRetiredLong << mSmartQuotes << mKeptFlag3 << mCaptSetting << mCarryOverDictionaries;
}

void OBAppPrefs::Read(OBIStream& stream)
{
    // Read only to move past the retired slots; the values are dropped, and Write puts the
    // constants back.
    bool retiredFlag = false;
    std::uint32_t retiredLong = 0;
    stream >> mKeptLong1 >> mKeptFlag1 >> mElementShortcuts >> mUndoLevels >> mKeptFlag2 >> retiredFlag >> mKeptLong2
        >> retiredFlag >> mBlackOnWhite >> mNumLock >> mWysiwygFontMenu >> mPrinterConfig >> mPressAndHoldMenus
        >> retiredLong >> mSmartQuotes >> mKeptFlag3 >> mCaptSetting >> mCarryOverDictionaries;
    const OBPreference preferences;
    if (!preferences.Exists(kStationeryKey))
        return;
    // The stored file replaces the template only when it is still there.
    OBFile stored(OBFileSpec(std::string("/")));
    // The path "/" serves as the mark for "no file": if it is still there after the call, the
    // template found earlier stays.
    preferences.GetFile(kStationeryKey, stored);
    if (stored.GetPath() != "/")
        mDefaultStationery = OBFileSpec(stored.GetPath());
}

bool OBAppPrefs::GetWorkspace()
{
    return ReadBoolPref(kWorkspaceKey);
}

void OBAppPrefs::SetWorkspace(bool reopen)
{
    OBPreference().SetBool(kWorkspaceKey, reopen);
}

// Answers for the navigation-keys setting, the one SetNavigationKeysMimicWord writes.
bool OBAppPrefs::GetBoolPref()
{
    return ReadBoolPref(kNavigationKeysKey);
}

void OBAppPrefs::SetNavigationKeysMimicWord(bool mimic)
{
    OBPreference().SetBool(kNavigationKeysKey, mimic);
}

void OBAppPrefs::ApplyToWindow(OBTextAppearance& text, bool apply) const
{
    if (!apply)
        return;
    text.SetSmartQuotes(mSmartQuotes);
    // When this is off, the text's colours are left as they are, not reset.
    if (mBlackOnWhite) {
        text.SetTextColor(OBColor::Black());
        text.SetBackgroundColor(OBColor::White());
    }
}
