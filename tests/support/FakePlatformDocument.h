// A platform half for tests of platform-neutral documents: it keeps the name and modified mark it is given and
// records where it was asked to save.
#pragma once

#include "Core/Common/documents/OBPlatformDocument.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

class FakePlatformDocument : public OBPlatformDocument {
public:
    void Refresh() override { ++mRefreshes; }
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    std::string GetName() const override { return mName; }
    void SetTitle(const std::string&) override {}
    void Save() override {}
    OBWindow* GetWindow() const override { return nullptr; }
    OBWindowState GetWindowState() const override { return {}; }
    void SetWindowState(const OBWindowState&) override {}
    bool SaveAs(const OBFileSpec& target) override
    {
        mSavedAs.push_back(target.GetPath());
        return true;
    }
    void WriteContent(OBFile&) override {}
    // An empty file stands for the copy.
    void WriteCopy(const OBFileSpec& target) override
    {
        mCopies.push_back(target.GetPath());
        std::ofstream(target.GetPath(), std::ios::binary);
    }
    void AdoptFileSpec(const OBFileSpec&) override {}
    OBFileSpec GetFileSpec() const override { return {}; }
    void Close() override {}
    // A record of its own, as a real document has, so that no test leaves its pages or settings in the program's.
    OBPrintSpec GetPrintSpec() const override
    {
        if (!mPrintSpec) {
            const OBPrintSpec programs = OBPlatformDocument::GetPrintSpec();
            mPrintSpec = programs.GetImp() ? programs.Clone() : programs;
        }
        return *mPrintSpec;
    }

    std::string mName = "Pilot.obx";
    bool mModified = false;
    int mRefreshes = 0;
    std::vector<std::string> mSavedAs;
    std::vector<std::string> mCopies;

private:
    mutable std::optional<OBPrintSpec> mPrintSpec;
};
