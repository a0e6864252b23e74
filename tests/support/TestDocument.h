// A small plain-text document kind for tests of the document machinery: its content is one text,
// a file starting with "TEMPLATE\n" is a template, one starting with "FOREIGN" is refused as
// another program's, and its writer can be told to fail part-way as a full disk would.
#pragma once

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/base/OMWindow.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

class TestTextDocument : public OBDocument {
public:
    void Read(OBIDataStream&) override {}
    void Write(OBODataStream&) override {}
    int GetPageCount() override { return 1; }
};

class TestDocument : public OMDocument {
public:
    static constexpr const char* kTemplateMark = "TEMPLATE\n";
    static constexpr const char* kForeignMark = "FOREIGN";

    // The window's close box closes the document.
    class Window : public OMWindow {
    public:
        Window(WindowRef window, TestDocument& document) : OMWindow(window, &document), mDocument(document) {}
        void AttemptClose() override { mDocument.AttemptClose(); }

    private:
        TestDocument& mDocument;
    };

    explicit TestDocument(LCommander* superCommander = nullptr) : OMDocument(superCommander)
    {
        auto document = std::make_unique<TestTextDocument>();
        document->Initialize(this);
        SetDocument(std::move(document));
        WindowRef window = nullptr;
        CreateNewWindow(0, Rect{40, 40, 240, 340}, &window);
        SetWindow(std::make_unique<Window>(window, *this));
    }

    // Null when the file could not be read; the document has then been closed.
    static TestDocument* Make(const OBFileSpec& file = {})
    {
        auto* document = new TestDocument;
        if (document->Open(file, true))
            return document;
        document->DoClose();
        return nullptr;
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream input(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    void Type(const std::string& text)
    {
        mText += text;
        SetModified(true);
    }

    void ReadFile() override
    {
        mText = Contents(GetFile()->GetPath());
        if (mText.rfind(kForeignMark, 0) == 0)
            throw OBNotAOmbrelFileException();
        if (mText.rfind(kTemplateMark, 0) == 0)
            mText.erase(0, std::string(kTemplateMark).size());
    }
    bool IsTemplateFile(const OBFile& file) override { return Contents(file.GetPath()).rfind(kTemplateMark, 0) == 0; }

    void WriteContent(OBFile& file) override
    {
        OBFileStream stream(file, OBFileStreamMode::kWrite);
        if (mWriteFails) {
            stream.Write(mText.data(), static_cast<std::int32_t>(mText.size() / 2));
            stream.Flush();
            throw OBDiskFullException(ENOSPC);
        }
        stream.Write(mText.data(), static_cast<std::int32_t>(mText.size()));
        stream.Flush();
        ++mWrites;
    }
    int GetFileKind() const override { return 5; }
    OBCommand MakeSaveCommand() override { return {}; }

    std::string mText;
    bool mWriteFails = false;
    int mWrites = 0;
};
