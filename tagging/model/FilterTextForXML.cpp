/*
 * Copies a text without the bytes that obXMLCharacters::IsRefusedControl picks out; the others
 * keep their order.
 */
#include "tagging/model/FilterTextForXML.h"

#include "tagging/xml/obXMLCharacters.h"

#include <algorithm>

std::string FilterTextForXML(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    std::remove_copy_if(text.begin(), text.end(), std::back_inserter(kept), obXMLCharacters::IsRefusedControl);
    return kept;
}
