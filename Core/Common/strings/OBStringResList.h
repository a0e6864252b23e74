// One named list of texts, read from a string-list file.
//
// The file is UTF-8 text. Lines end at CR or LF, and empty lines are not seen. A line starting
// with "//" is a comment; one starting with "##" names the list (a later one wins). Every other
// line is the next entry, with the escapes \\ \n \r \t; a backslash before any other character
// drops both, and a backslash at the end of a line is dropped, so "\" alone is an empty entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBFile;
class OBITextStream;

class OBStringResList {
public:
    // Reads the rest of the stream; entries are Mac OS Roman, their escapes expanded.
    explicit OBStringResList(OBITextStream& stream);
    // Throws OBFileException when the file cannot be opened.
    static std::unique_ptr<OBStringResList> ReadFile(const OBFile& file);
    virtual ~OBStringResList() = default;

    const std::string& GetName() const { return mName; }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(mEntries.size()); }
    // Throws std::out_of_range outside [0, GetCount()).
    const std::string& GetEntry(std::int32_t index) const { return mEntries.at(static_cast<std::size_t>(index)); }

    static std::string ExpandEscapes(const std::string& entry);

private:
    void AddLine(const std::string& line);

    std::string mName;
    std::vector<std::string> mEntries;
};
