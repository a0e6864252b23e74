// What the script harnesses share: scripts made, opened and saved in the XML format as the program makes, opens and
// saves them, each in a new screenplay document with a speech engine's voices, and the check that a save of what was
// read writes what was read.
#pragma once

#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBScratchPlatformDocument.h"
#include "tests/Common/FakeSpeechEngine.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A new document, as File > New or an open makes one; the engine must be started.
class OmbrelFuzzDocument {
public:
    OmbrelFuzzDocument() : mDocument(&mPlatform)
    {
        // The scene-number font a document takes without an application is none that is installed, which a file
        // cannot name; the program's is.
        OBSceneNumberMgr& numbers = mDocument.GetSPText()->Data().Data().mSceneNumberMgr;
        numbers.SetFontSpec(numbers.GetFontSpec());
    }

    OBSPDocument& Document() { return mDocument; }
    std::string SaveAsXML()
    {
        return OBXMLDocumentFactory::Instance().CreateFor(mDocument.GetXMLParts())->SaveToBytes();
    }

private:
    // A new document takes its default cast from the voices there are; the process has one engine at a time, which
    // the first document started owns.
    std::unique_ptr<FakeSpeechEngine> mSpeech =
        OBTextToSpeechEngine::IsAvailable()
            ? nullptr
            : std::make_unique<FakeSpeechEngine>(std::vector<FakeVoice>{{"id-voice", "voice", 1, 30}});
    OBScratchPlatformDocument mPlatform;
    OBSPDocument mDocument;
};

// The saved bytes of the script the XML bytes hold, opened in a new document; nothing when they are refused.
inline std::optional<std::string> OmbrelFuzzReadXMLAndSave(std::string_view bytes)
{
    std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
    if (!reader)
        return std::nullopt;
    OmbrelFuzzDocument opened;
    try {
        reader->ReadInto(opened.Document().GetXMLParts(), "Fuzz");
    } catch (const OBException&) {
        return std::nullopt;
    }
    return opened.SaveAsXML();
}

// Saved, opened and saved again, the script writes the same bytes both times.
inline void OmbrelFuzzRequireStableXMLSave(OmbrelFuzzDocument& document)
{
    const std::string saved = document.SaveAsXML();
    if (OmbrelFuzzReadXMLAndSave(saved) != saved)
        std::abort();
}
