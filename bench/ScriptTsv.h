// The generated benchmark script, one paragraph a line: the element's name, a tab, the paragraph's text.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

struct ScriptTsvParagraph {
    std::string element;
    std::string text;
};

inline std::vector<ScriptTsvParagraph> ReadScriptTsv(const char* path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(std::string("cannot read the script ") + path);
    std::vector<ScriptTsvParagraph> paragraphs;
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            throw std::runtime_error("not an element line: " + line);
        paragraphs.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return paragraphs;
}
