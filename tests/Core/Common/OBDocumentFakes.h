// A platform half that records what the document asks of it, and a document that stores nothing of its own.
#pragma once

#include "Core/Common/OBDocument.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBPlatformDocument.h"

#include <string>
#include <vector>

class FakePlatform : public OBPlatformDocument {
public:
    void Refresh() override {}
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    std::string GetName() const override { return mName; }
    void SetTitle(const std::string& title) override { mTitle = title; }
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
    void AdoptFileSpec(const OBFileSpec& spec) override { mFile = spec.GetPath(); }
    OBFileSpec GetFileSpec() const override { return {}; }
    void Close() override {}

    std::string mName = "Pilot.obx";
    bool mModified = false;
    std::vector<std::string> mSavedAs;
    std::string mFile;
    std::string mTitle;
};

class PlainDocument : public OBDocument {
public:
    void Read(OBIDataStream&) override {}
    void Write(OBODataStream&) override {}
    int GetPageCount() override { return 1; }
    std::vector<OBSaveAsFormat> GetSaveAsFormats() override { return mFormats; }

    std::vector<OBSaveAsFormat> mFormats;
};
