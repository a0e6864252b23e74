// Settings kept in the program's settings file under the user's XDG configuration folder:
// $XDG_CONFIG_HOME/<application identifier>/preferences.
#pragma once

#include "Core/Common/prefs/OBPreference.h"

#include <memory>

class OBFilePreference : public OBPreferenceImp {
public:
    OBFilePreference(std::string applicationID, OBPreferenceFile& file)
        : OBPreferenceImp(std::move(applicationID)), mFile(file)
    {
    }

    void GetDirectory(const std::string& key, OBDirectory& folder) const override;
    void GetFile(const std::string& key, OBFile& file) const override;
    void GetBool(const std::string& key, bool& value) const override;
    void GetLong(const std::string& key, std::int32_t& value) const override;
    void GetString(const std::string& key, std::string& value) const override;
    void GetColor(const std::string& key, OBColor& color) const override;
    void GetRect(const std::string& key, OBGenericRect<int>& rect) const override;
    void GetData(const std::string& key, OBPreferenceFile::Data& value) const override;
    bool Exists(const std::string& key) const override { return mFile.Find(key) != nullptr; }

    void SetString(const std::string& key, const std::string& value) override { mFile.Set(key, value); }
    void SetDirectory(const std::string& key, const OBDirectory& folder) override;
    void SetFile(const std::string& key, const OBFile& file) override;
    void SetBool(const std::string& key, bool value) override { mFile.Set(key, value); }
    void SetColor(const std::string& key, const OBColor& color) override;
    void SetRect(const std::string& key, const OBGenericRect<int>& rect) override;
    void SetLong(const std::string& key, std::int32_t value) override;
    void SetData(const std::string& key, const OBPreferenceFile::Data& value) override { mFile.Set(key, value); }
    void Remove(const std::string& key) override { mFile.Remove(key); }
    void ReplaceFiles(const std::function<bool(const std::string& key)>& removes,
                      const std::vector<std::pair<std::string, OBFile>>& files) override;
    // As text measured from the desktop's bottom, with the screen that holds the window; a text
    // of fewer than four numbers leaves the rectangle unchanged.
    void GetWindowRect(const std::string& key, OBGenericRect<int>& rect) const override;
    void SetWindowRect(const std::string& key, const OBGenericRect<int>& rect) override;

private:
    // The stored item's path, when the key holds one.
    std::optional<std::string> StoredPath(const std::string& key) const;
    // Null when the key has no value; throws OBAssert when it holds something else.
    const OBPreferenceFile::Dictionary* StoredDictionary(const std::string& key) const;

    OBPreferenceFile& mFile;
};

// The settings file is read when the first setting is asked for.
class OBFilePreferencesFactory : public OBPreferencesFactory {
public:
    explicit OBFilePreferencesFactory(std::string applicationID = "ombrel") : mApplicationID(std::move(applicationID)) {}

    std::unique_ptr<OBPreferenceImp> Create() override;
    std::string GetApplicationID() const override { return mApplicationID; }
    void NoteDamagedValue(const std::string& key) override { File().NoteDamagedValue(key); }
    std::vector<std::string> TakeNotices() override { return File().TakeNotices(); }
    void HoldChanges() override { File().Hold(); }
    void CommitHeldChanges() override { File().CommitHold(); }
    void DropHeldChanges() override { File().DropHold(); }

private:
    OBPreferenceFile& File();

    std::string mApplicationID;
    std::unique_ptr<OBPreferenceFile> mFile;
};
