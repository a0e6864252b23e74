// The word processor's application-wide settings, kept together under the key "AppP" and written
// back when the one instance goes at exit.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPrinterConfig.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBTextAppearance;

class OBAppPrefs : public OBStreamObject {
public:
    // Made on first use: defaults, the default template, then what the settings hold.
    static OBAppPrefs& Instance();

    OBAppPrefs();
    // Saves the settings; a failure to write them is dropped, since nothing can be shown at exit.
    ~OBAppPrefs() override;
    OBAppPrefs(const OBAppPrefs&) = delete;
    OBAppPrefs& operator=(const OBAppPrefs&) = delete;

    // Writes the record now; throws OBFileException when the settings cannot be written.
    void Store() const;

    // The field order of the two is the stored record's: keep them identical.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Whether element shortcuts are function keys rather than digits.
    bool GetElementShortcuts() const { return mElementShortcuts; }
    void SetElementShortcuts(bool functionKeys) { mElementShortcuts = functionKeys; }
    std::uint32_t GetUndoLevels() const { return mUndoLevels; }
    void SetUndoLevels(std::uint32_t levels) { mUndoLevels = levels; }
    bool GetNumLock() const { return mNumLock; }
    void SetNumLock(bool numLock) { mNumLock = numLock; }
    // A mouse button held still in a text opens its contextual menu.
    bool GetPressAndHoldMenus() const { return mPressAndHoldMenus; }
    void SetPressAndHoldMenus(bool menus) { mPressAndHoldMenus = menus; }
    bool GetBlackOnWhite() const { return mBlackOnWhite; }
    bool GetCarryOverDictionaries() const { return mCarryOverDictionaries; }
    void SetCarryOverDictionaries(bool carryOver) { mCarryOverDictionaries = carryOver; }

    // Gives the text of a window being shown the smart quotes setting and, when black on white is set, those
    // colours; nothing when the document keeps its own display (apply false).
    void ApplyToWindow(OBTextAppearance& text, bool apply) const;

    // Single settings, read and written at each call; absent keys read as true.
    static bool GetWorkspace();
    static void SetWorkspace(bool reopen);
    static bool GetBoolPref();
    static void SetNavigationKeysMimicWord(bool mimic);

    // Fields that other parts of the program read and write directly.
    std::uint32_t mKeptLong1;
    bool mKeptFlag1;
    bool mElementShortcuts;
    std::uint32_t mUndoLevels;
    bool mKeptFlag2;
    std::uint32_t mKeptLong2;
    bool mBlackOnWhite;
    bool mNumLock;
    bool mWysiwygFontMenu;
    OBFileSpec mDefaultStationery;
    OBPrinterConfig mPrinterConfig;
    bool mPressAndHoldMenus;
    bool mSmartQuotes;
    bool mKeptFlag3;
    bool mCaptSetting;
    bool mCarryOverDictionaries;

private:
    void Initialize();
    void SetDefaults();
    void FindDefaultStationery();
};
