// A platform half that records what the document asks of it, and a document that stores nothing of its own.
#pragma once

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/files/OBFileSpec.h"
#include "tests/support/FakePlatformDocument.h"

#include <string>
#include <vector>

// Also records the title and the file it is bound to.
class FakePlatform : public FakePlatformDocument {
public:
    void SetTitle(const std::string& title) override { mTitle = title; }
    void AdoptFileSpec(const OBFileSpec& spec) override { mFile = spec.GetPath(); }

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
