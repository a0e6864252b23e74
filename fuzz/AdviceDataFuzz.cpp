// Reads untrusted bytes as an advice data file into its page model. An accepted file, written back from its
// kept tree, must read again to the same number of pages.
#include "fuzz/OmbrelFuzz.h"

#include "advice/model/obXMLFileClass.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The pages read, or −2 when the bytes are refused; every link is looked at.
int PagesRead(advice::obXMLFileClass& file, std::string_view bytes)
{
    advice::Document document;
    if (!file.Read(bytes).empty() || !file.GetDocument(document))
        return -2;
    std::vector<advice::Page::LinkRef> links;
    for (int position = 0; position <= document.GetUbound(); ++position) {
        document.GetPageByOffset(position)->GetLinks(links);
        for (const advice::Page::LinkRef& link : links)
            static_cast<void>(link->GetColumn());
    }
    return document.GetUbound();
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    advice::obXMLFileClass file("fuzz.xml");
    const int pages = PagesRead(file, bytes);
    if (pages == -2)
        return false;
    advice::obXMLFileClass again("fuzz.xml");
    if (PagesRead(again, file.GetXMLString()) != pages)
        std::abort();
    return true;
}
