/*
 * Turns a foreign file into a new script or text document. Open settles the target, by asking
 * unless the file is of the converter kind, and passes on to one of two import methods. Both build
 * the source first, then make an empty document, then run the import inside ImportInto, which
 * closes the document again on an exception or a cancel. Replaced characters are counted along the
 * way and reported once, only for a document that is kept.
 */
#include "Macintosh/documents/OMImportedDocument.h"

#include "Common/importers/OBFileConverterImportObject.h"
#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBRTFImportObject.h"
#include "Common/importers/OBTextCleaner.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"

#include <string>

namespace {

constexpr std::int32_t kAsScriptButton = 16;
constexpr std::int32_t kAsTextButton = 141;
constexpr std::int32_t kDoNotOpenButton = 68;
constexpr std::int32_t kOpenTextQuestion = 328;
constexpr std::int32_t kOpenRTFQuestion = 338;
constexpr std::int32_t kExtractedTextName = 339;

// A new untitled script; from the default template when one is set, emptied of the template's text.
OMSPDocument* NewScript(LCommander& application, bool fromTemplate)
{
    // A default template that is set but no longer exists is passed over, and the script is made
    // from an empty file spec instead.
    const OBFileSpec& stationery = OBAppPrefs::Instance().mDefaultStationery;
    const bool useTemplate = fromTemplate && stationery.Exists();
    OMSPDocument* document = OMSPDocument::Make(&application, useTemplate ? stationery : OBFileSpec(),
                                                useTemplate ? OMDocument::OpenAs::NewDocument : OMDocument::OpenAs::File);
    if (document == nullptr)
        throw OBException("A new script could not be made for the imported file.", 0);
    // Only the template's text is removed here, so that the imported text does not follow it.
    if (useTemplate)
        document->GetSPDocument()->GetSPText()->DeleteRange(gDocumentRangeSpec);
    return document;
}

// Runs the import; the document closes again when it throws or the user cancels, so that no half-imported document
// is left open. Kept, it is marked modified, so that closing asks to save it. True when it is kept.
template <class Import>
bool ImportInto(OMDocument& document, Import&& import)
{
    // The import is any callable returning a task result. Only kCancelled and an exception discard
    // the document; every other result keeps it. After DoClose the caller must not touch the
    // document or its text again.
    std::int32_t result = OBProgressTaskRunner::kFinished;
    try {
        result = import();
    } catch (...) {
        document.DoClose();
        // Rethrown unchanged after closing, so the caller of Open still sees the import's original
        // error.
        throw;
    }
    if (result == OBProgressTaskRunner::kCancelled) {
        document.DoClose();
        return false;
    }
    document.SetModified(true);
    return true;
}

void TellReplaced(std::size_t replaced, const OBFile& file)
{
    if (replaced > 0)
        OBShowReplacedCharactersAlert(file.GetName());
}

} // namespace

OMDocument* OMImportedDocument::Open(const OBFile& file, int kind)
{
    // A converter file is never asked about, which is why ImportAsText has branches for plain text
    // and RTF only.
    const Target target = kind == kConverterKind ? Target::kScript : AskTarget(kind);
    if (target == Target::kScript)
        return ImportAsScript(file, kind);
    if (target == Target::kText)
        return ImportAsText(file, kind);
    return nullptr;
}

OMImportedDocument::Target OMImportedDocument::AskTarget(int kind)
{
    // Every kind other than RTF gets the plain-text question.
    const std::int32_t question = kind == kRTFKind ? kOpenRTFQuestion : kOpenTextQuestion;
    switch (OBShowThreeButtonAlert("", OBOmbrelString(question), "", OBOmbrelString(kAsScriptButton),
                                   OBOmbrelString(kAsTextButton), OBOmbrelString(kDoNotOpenButton))) {
    case OBDialogFactory::kFirstButton: return Target::kScript;
    case OBDialogFactory::kSecondButton: return Target::kText;
    // The third button, and any answer other than the first two, opens nothing.
    default: return Target::kNone;
    }
}

OMDocument* OMImportedDocument::ImportAsScript(const OBFile& file, int kind)
{
    // Built before the document, so an exception from reading the source leaves no document to
    // close. Only plain text is read as kTextFile; converter and RTF files are taken as stored.
    OBImportSource source(file, kind == kTextKind ? OBImportSource::Encoding::kTextFile
                                                  : OBImportSource::Encoding::kAsStored);
    // Only RTF asks for the default template; plain text and converter files start from an empty
    // script.
    OMSPDocument* document = NewScript(mApplication, kind == kRTFKind);
    OBSPText& text = *document->GetSPDocument()->GetSPText();
    // Captured by reference below, so the count can still grow while the import runs.
    std::size_t replaced = source.ReplacedCharacters();
    const bool kept = ImportInto(*document, [&] {
        if (kind == kConverterKind)
            return OBFileConverterImportObject(text, source.Stream(), file.GetName()).Run();
        if (kind == kTextKind)
            return OBTextImportObject(text, source.Stream(), file.GetName()).Run();
        // The RTF's words go into the script by the rules of plain text.
        std::string extracted;
        // First of two passes: the RTF's words are collected in the string extracted, which the
        // second pass then reads as a plain source.
        OBRTFImportObject extraction(text, source.Stream(), file.GetName(), extracted);
        // A non-zero result ends the import before the second pass and goes to ImportInto, which
        // decides whether the document stays.
        if (const std::int32_t result = extraction.Run(); result != 0)
            return result;
        // Adds to the source's own count: 2 replaced on reading and 3 in extraction give 5, and
        // still a single alert.
        replaced += extraction.ReplacedCharacters();
        OBImportSource plain(extracted, OBImportSource::Encoding::kAsStored);
        return OBTextImportObject(text, plain.Stream(), OBOmbrelString(kExtractedTextName)).Run();
    });
    if (!kept)
        return nullptr;
    // Comes after the kept test, so a cancelled import shows no alert about replaced characters.
    TellReplaced(replaced, file);
    return document;
}

OMDocument* OMImportedDocument::ImportAsText(const OBFile& file, int kind)
{
    OBImportSource source(file, kind == kTextKind ? OBImportSource::Encoding::kTextFile
                                                  : OBImportSource::Encoding::kAsStored);
    OMRTDocument* document = OMRTDocument::Make(&mApplication, {});
    if (document == nullptr)
        throw OBException("A new text document could not be made for the imported file.", 0);
    OBRTText& text = document->GetRTDocument()->Text();
    std::size_t replaced = source.ReplacedCharacters();
    const bool kept = ImportInto(*document, [&] {
        // Plain text goes through the cleaner directly; its replacements are those already counted
        // by the source.
        if (kind == kTextKind)
            return OBTextCleaner(text, source.Stream(), file.GetName()).Run();
        // Without the extra string argument used for scripts, the RTF is imported into the
        // document's text in a single pass.
        OBRTFImportObject import(text, source.Stream(), file.GetName());
        const std::int32_t result = import.Run();
        replaced += import.ReplacedCharacters();
        return result;
    });
    if (!kept)
        return nullptr;
    TellReplaced(replaced, file);
    return document;
}
