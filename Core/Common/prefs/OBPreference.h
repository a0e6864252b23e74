// Single named settings of the program, by key; every change is on disk before it returns.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/prefs/OBPreferenceFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OBDirectory;
class OBFile;

// Every getter leaves its output unchanged when the key has no value of that kind. Setters throw
// OBFileException when the settings cannot be written.
class OBPreferenceImp {
public:
    explicit OBPreferenceImp(std::string applicationID) : mApplicationID(std::move(applicationID)) {}
    virtual ~OBPreferenceImp() = default;

    // Also unchanged when the item is no longer there.
    virtual void GetDirectory(const std::string& key, OBDirectory& folder) const = 0;
    virtual void GetFile(const std::string& key, OBFile& file) const = 0;
    virtual void GetBool(const std::string& key, bool& value) const = 0;
    virtual void GetLong(const std::string& key, std::int32_t& value) const = 0;
    virtual void GetString(const std::string& key, std::string& value) const = 0;
    // A value of another kind under the key of a colour or rectangle throws OBAssert.
    virtual void GetColor(const std::string& key, OBColor& color) const = 0;
    virtual void GetRect(const std::string& key, OBGenericRect<int>& rect) const = 0;
    // Whole stored objects are kept as bytes.
    virtual void GetData(const std::string& key, OBPreferenceFile::Data& value) const = 0;
    virtual bool Exists(const std::string& key) const = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Throws OBException "File to save to preferences does not exist" for a missing folder.
    virtual void SetDirectory(const std::string& key, const OBDirectory& folder) = 0;
    // Does nothing for a file that does not exist.
    virtual void SetFile(const std::string& key, const OBFile& file) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetColor(const std::string& key, const OBColor& color) = 0;
    virtual void SetRect(const std::string& key, const OBGenericRect<int>& rect) = 0;
    virtual void SetLong(const std::string& key, std::int32_t value) = 0;
    virtual void SetData(const std::string& key, const OBPreferenceFile::Data& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    // Removes every key the test picks, then stores the files that exist under their keys, all in one change of the
    // settings, so that nothing is left half replaced.
    virtual void ReplaceFiles(const std::function<bool(const std::string& key)>& removes,
                              const std::vector<std::pair<std::string, OBFile>>& files) = 0;
    // A window's frame in screen coordinates; by default kept as a rectangle.
    virtual void GetWindowRect(const std::string& key, OBGenericRect<int>& rect) const { GetRect(key, rect); }
    virtual void SetWindowRect(const std::string& key, const OBGenericRect<int>& rect) { SetRect(key, rect); }

    const std::string& GetApplicationID() const { return mApplicationID; }

private:
    std::string mApplicationID;
};

class OBPreferencesFactory : public OBAbstractSingleton<OBPreferencesFactory> {
public:
    // The installed factory; the one over the settings file is installed on first use when none was.
    static OBPreferencesFactory& Get();

    virtual std::unique_ptr<OBPreferenceImp> Create() = 0;
    virtual std::string GetApplicationID() const = 0;
    // A stored value under the key that could not be understood; its default stands.
    virtual void NoteDamagedValue(const std::string& /*key*/) {}
    // What the user has yet to be told about the settings (a file set aside, a damaged value, a
    // failed write), each thing once.
    virtual std::vector<std::string> TakeNotices() { return {}; }
    // See StPreferenceChanges.
    virtual void HoldChanges() {}
    virtual void CommitHeldChanges() {}
    virtual void DropHeldChanges() {}
};

class OBPreference {
public:
    OBPreference();

    void GetDirectory(const std::string& key, OBDirectory& folder) const { mImp->GetDirectory(key, folder); }
    void GetFile(const std::string& key, OBFile& file) const { mImp->GetFile(key, file); }
    void GetBool(const std::string& key, bool& value) const { mImp->GetBool(key, value); }
    void GetLong(const std::string& key, std::int32_t& value) const { mImp->GetLong(key, value); }
    void GetString(const std::string& key, std::string& value) const { mImp->GetString(key, value); }
    void GetColor(const std::string& key, OBColor& color) const { mImp->GetColor(key, color); }
    void GetRect(const std::string& key, OBGenericRect<int>& rect) const { mImp->GetRect(key, rect); }
    void GetData(const std::string& key, OBPreferenceFile::Data& value) const { mImp->GetData(key, value); }
    bool Exists(const std::string& key) const { return mImp->Exists(key); }

    void SetString(const std::string& key, const std::string& value) { mImp->SetString(key, value); }
    void SetDirectory(const std::string& key, const OBDirectory& folder) { mImp->SetDirectory(key, folder); }
    void SetFile(const std::string& key, const OBFile& file) { mImp->SetFile(key, file); }
    void SetBool(const std::string& key, bool value) { mImp->SetBool(key, value); }
    void SetColor(const std::string& key, const OBColor& color) { mImp->SetColor(key, color); }
    void SetRect(const std::string& key, const OBGenericRect<int>& rect) { mImp->SetRect(key, rect); }
    void SetLong(const std::string& key, std::int32_t value) { mImp->SetLong(key, value); }
    void SetData(const std::string& key, const OBPreferenceFile::Data& value) { mImp->SetData(key, value); }
    void Remove(const std::string& key) { mImp->Remove(key); }
    void ReplaceFiles(const std::function<bool(const std::string& key)>& removes,
                      const std::vector<std::pair<std::string, OBFile>>& files)
    {
        mImp->ReplaceFiles(removes, files);
    }
    void GetWindowRect(const std::string& key, OBGenericRect<int>& rect) const { mImp->GetWindowRect(key, rect); }
    void SetWindowRect(const std::string& key, const OBGenericRect<int>& rect) { mImp->SetWindowRect(key, rect); }

private:
    std::shared_ptr<OBPreferenceImp> mImp;
};
