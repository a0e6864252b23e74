// Where the display window sends what leaves its page: glossary entries, documents, PDF files and the
// free-association note. Until those windows and hand-overs exist, each does nothing.
#pragma once

#include <string>

namespace advice {

class LinkTargets {
public:
    virtual ~LinkTargets() = default;

    virtual void ShowGlossaryPage(const std::string& /*pageID*/) {}
    virtual void ShowDocument(const std::string& /*filename*/) {}
    virtual void ShowPDF(const std::string& /*filename*/) {}
    virtual void ShowFreeAssociation() {}
};

} // namespace advice
