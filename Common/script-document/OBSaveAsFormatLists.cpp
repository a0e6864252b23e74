/*
 * Builds each format list by value and picks a format from one by its display name. Both kinds of
 * document go through one shared builder and differ in the function that hands the XML formats
 * their parts; the script's list then gains the converter at its end. Each search by name builds
 * its own list and returns a copy of the entry, so the result outlives the list.
 */
#include "Common/script-document/OBSaveAsFormatLists.h"

#include "Common/exporters/OBExportFormats.h"
#include "Common/file-formats/OBOBRFormat.h"
#include "Common/file-formats/OBOmbrel5_7TemplateFormat.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/file-formats/OBXMLTemplateFormat.h"

#include <algorithm>
#include <memory>

namespace {

template <class Format, class... Arguments>
OBSaveAsFormat Make(Arguments&&... arguments)
{
    return OBSaveAsFormat(std::make_shared<Format>(std::forward<Arguments>(arguments)...));
}

// The formats both kinds of document share, after the XML pair that saves each kind's own parts.
std::vector<OBSaveAsFormat> CommonSaveAsFormats(const OBXMLFormat::PartsOf& partsOf)
{
    // The order here is the order of the list. FindFormatByName stops at the first match, so an
    // earlier entry wins over a later one of the same name.
    return {Make<OBXMLFormat>(partsOf),       Make<OBXMLTemplateFormat>(partsOf),
            Make<OBOBRFormat>(),              Make<OBOmbrel5_7TemplateFormat>(),
            Make<OBRichTextFormat>(),         Make<OBTextOnlyFormat>(),
            Make<OBTextOnlyWithLayoutFormat>(), Make<OBHTMLDocumentFormat>()};
}

} // namespace

std::vector<OBSaveAsFormat> BuildSaveAsFormats()
{
    // The cast is not checked at run time: formats from this list may be given only an
    // OBSPDocument, as those from BuildTextSaveAsFormats need an OBTxeDocument.
    std::vector<OBSaveAsFormat> formats = CommonSaveAsFormats(
        [](OBDocument& document) { return static_cast<OBSPDocument&>(document).GetXMLParts(); });
    formats.push_back(Make<OBFileConverterFormat>());
    return formats;
}

std::vector<OBSaveAsFormat> BuildTextSaveAsFormats()
{
    return CommonSaveAsFormats(
        [](OBDocument& document) { return OBXMLFormat::TextParts(static_cast<OBTxeDocument&>(document)); });
}

std::vector<OBSaveAsFormat> BuildExportFormats()
{
    return {Make<OBMovieMagicFormat>(), Make<OBAvidScriptBasedEditingFormat>(), Make<OBAvidXMLFormat>(),
            Make<OBScriptNoteFormat>()};
}

OBSaveAsFormat FindFormatByName(const std::vector<OBSaveAsFormat>& formats, const std::string& name)
{
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const OBSaveAsFormat& format) { return format.GetName() == name; });
    // Returned by value because the callers below pass a temporary list, which is gone once they
    // return.
    return found == formats.end() ? Make<OBNullSaveAsFormat>() : *found;
}

OBSaveAsFormat FindSaveAsFormatByName(const std::string& name)
{
    return FindFormatByName(BuildSaveAsFormats(), name);
}

OBSaveAsFormat FindTextSaveAsFormat(const std::string& name)
{
    return FindFormatByName(BuildTextSaveAsFormats(), name);
}

OBSaveAsFormat FindExportFormatByName(const std::string& name)
{
    return FindFormatByName(BuildExportFormats(), name);
}
