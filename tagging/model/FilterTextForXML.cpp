#include "tagging/model/FilterTextForXML.h"

#include <algorithm>

namespace {

bool IsAllowedInXML(char c)
{
    return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string FilterTextForXML(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsAllowedInXML);
    return kept;
}
