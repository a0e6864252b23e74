#include "Core/Common/strings/OBStringResList.h"

#include "Core/Common/files/OBFile.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBITextStream.h"

OBStringResList::OBStringResList(OBITextStream& stream)
{
    std::string line;
    while (!stream.AtEnd()) {
        stream.ReadLine(line);
        if (!line.empty())
            AddLine(OBMacRoman::FromUTF8(line).text);
    }
}

std::unique_ptr<OBStringResList> OBStringResList::ReadFile(const OBFile& file)
{
    OBFileStream stream(file, OBFileStreamMode::kRead);
    stream.RequireOpen();
    OBITextStream text(stream);
    return std::make_unique<OBStringResList>(text);
}

void OBStringResList::AddLine(const std::string& line)
{
    if (line.size() >= 2 && line.starts_with("//"))
        return;
    if (line.size() >= 2 && line.starts_with("##"))
        mName = line.substr(2);
    else
        mEntries.push_back(ExpandEscapes(line));
}

std::string OBStringResList::ExpandEscapes(const std::string& entry)
{
    std::string text;
    text.reserve(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] != '\\') {
            text += entry[i];
            continue;
        }
        if (++i == entry.size())
            break;
        switch (entry[i]) {
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        default: break;
        }
    }
    return text;
}
