// The breakdown of the open script for another firm's scheduling program: a ".sex" file of big-endian packets
// holding the category names and, scene by scene, the heading, the scene's length and its tagged elements.
// Texts go out as the model holds them, Mac OS Roman, one byte a character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Document;
class ZAZElement;

class ScheduleExporter {
public:
    // Asks for the file, the chooser starting in the folder (empty: the standard one), then writes it whole; a
    // cancelled chooser writes nothing. A script the file cannot hold, a replacement declined or a failed write
    // leaves any old file as it was; the last two are told.
    void Export(const Document& document, const std::string& startFolder);

    // The file's bytes; throws std::length_error with the user's message when a scene number or a length does
    // not fit the file's 16-bit fields.
    std::string Build(const Document& document);

    // The document's file name before its first "." with ".sex".
    static std::string SuggestedName(std::string_view fileName);
    // "2 3/8", "3/8" or "2" into whole pages and eighths; each 0 where the text has none.
    static void ParsePages(std::string_view length, std::int64_t& pages, std::int64_t& eighths);
    // The category's position among the exported names, letter case ignored; 0 for a category the document
    // lacks or a name not among them.
    std::int32_t GetCategorySorted(std::int32_t categoryID) const;

private:
    void WriteHeader();
    void WritePacket(std::int32_t kind, std::string_view payload);
    void WriteCategories();
    void WriteSceneHeaders();
    void WriteElement(const ZAZElement& element, std::int32_t scene);
    // The file the chosen name gives, once the user agreed to replace one that the suffix made; none when not.
    static std::optional<std::string> ExportPath(const std::string& chosen);

    const Document* mDoc = nullptr;
    std::string mBytes;
    std::vector<std::string> mCategorySortList;
};
