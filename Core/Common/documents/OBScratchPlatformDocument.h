// The platform half of a document read only to be looked at or compared: no window, no file,
// nothing to save.
#pragma once

#include "Core/Common/documents/OBPlatformDocument.h"

class OBScratchPlatformDocument : public OBPlatformDocument {
public:
    void Refresh() override {}
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    std::string GetName() const override { return {}; }
    void SetTitle(const std::string&) override {}
    void Save() override {}
    OBWindow* GetWindow() const override { return nullptr; }
    OBWindowState GetWindowState() const override { return {}; }
    void SetWindowState(const OBWindowState&) override {}
    bool SaveAs(const OBFileSpec&) override { return false; }
    void WriteContent(OBFile&) override {}
    void WriteCopy(const OBFileSpec&) override {}
    void AdoptFileSpec(const OBFileSpec&) override {}
    OBFileSpec GetFileSpec() const override { return {}; }
    void Close() override {}

private:
    bool mModified = false;
};
