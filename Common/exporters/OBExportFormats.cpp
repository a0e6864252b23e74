/*
 * Turns a chosen export format into one run of the matching exporter on the document's main text.
 * Most formats go through Export, which builds the exporter on the stack, runs it and drops it
 * before Save returns. HTML puts a question to the user first, and the XML character reports come
 * from a factory instead. No Save here uses its last argument or reports how the run ended.
 */
#include "Common/exporters/OBExportFormats.h"

#include "Common/exporters/video-xml/OBAvidXMLExport.h"
#include "Common/exporters/video-xml/OBAvidXMLExportFactory.h"
#include "Common/exporters/OBFileConverterExportObject.h"
#include "Common/exporters/OBHTMLTextExportObject.h"
#include "Common/exporters/OBLayoutTextExportObject.h"
#include "Common/exporters/OBMovieMagicExportObject.h"
#include "Common/exporters/OBRTFExportObject.h"
#include "Common/script-text/OBSPText.h"
#include "Common/exporters/OBScriptNoteExporter.h"
#include "Common/exporters/OBTextExportObject.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

namespace {

// An alert kind 2 answers this for its OK button.
constexpr std::int32_t kAlertOK = 2;

// Null for a null document as well as for one that is not a text document, because dynamic_cast
// passes null through. Export hands that null on, so an exporter used with it must accept a null
// source.
OBMultiPageText* TextOf(OBDocument* document)
{
    auto* textDocument = dynamic_cast<OBTxeDocument*>(document);
    return textDocument != nullptr ? textDocument->GetText() : nullptr;
}

// A cancelled export leaves the file as it was, which is all the user asked for.
template <class Exporter, class... Arguments>
void Export(OBDocument* document, const OBFileSpec& file, Arguments... arguments)
{
    // Nothing is caught here, so an error thrown by Run reaches the caller of Save.
    Exporter exporter(TextOf(document), file, arguments...);
    exporter.Run();
}

} // namespace

OBExportFormat::OBExportFormat(std::string extension, std::int32_t description)
    : mExtension(std::move(extension)), mDescription(description)
{
}

std::string OBExportFormat::GetDescription() const
{
    return OBStringResource(mDescription).GetString();
}

void OBTextOnlyFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBTextExportObject>(document, file);
}

// A layout without its page breaks, page numbers and scene numbers would not be the script's layout.
void OBTextOnlyWithLayoutFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBLayoutTextExportObject>(document, file, OBLayoutTextExportObject::PageHeaders::Yes);
}

void OBAvidScriptBasedEditingFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    // Same exporter and settings as the text with layout; the two formats differ only in their
    // description, 230 against 224.
    Export<OBLayoutTextExportObject>(document, file, OBLayoutTextExportObject::PageHeaders::Yes);
}

void OBHTMLDocumentFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    // The question comes before the document is looked at. Only the answer 2 splits the script;
    // any other answer still exports, as a single file.
    const std::int32_t answer =
        OBShowAlert(OBOmbrelString(139) + OBOmbrelString(181) + OBOmbrelString(180), {}, 2, OBDialogTypeNote);
    const auto split = answer == kAlertOK ? OBHTMLTextExportObject::Split::Yes : OBHTMLTextExportObject::Split::No;
    Export<OBHTMLTextExportObject>(document, file, split, OBHTMLTextExportObject::ProductLink::Yes);
}

void OBRichTextFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBRTFExportObject>(document, file, OBPrintAreaInfo().GetPaperRect());
}

void OBMovieMagicFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBMovieMagicExportObject>(document, file, OBPrintAreaInfo().GetPaperRect());
}

void OBFileConverterFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBFileConverterExportObject>(document, file);
}

void OBScriptNoteFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    Export<OBScriptNoteExporter>(document, file);
}

void OBAvidXMLFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    // The cast gives null both for a missing text and for a text that is not a script's, so one
    // test covers both before the text is dereferenced.
    auto* script = dynamic_cast<OBSPText*>(TextOf(document));
    if (script == nullptr)
        return;
    // Only the folder of the chosen file is passed on, together with the document's name; the file
    // name the user chose is not used.
    OBAvidXMLExportFactory::Get().Create(*script, document->GetName(), file.GetDirectory())->Run();
}
