/*
 * Builds replaced copies of a text; the repeated form runs the single pass again until the
 * searched text is gone.
 */
#include "tagging/xml/obXMLStoredForm.h"

std::string obXMLStoredForm::ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The searched text must not be empty, or the position would never advance.
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, at)) {
        out.append(text.substr(at, found - at));
        out.append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

std::string obXMLStoredForm::ReplaceWhileFound(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out(text);
    // One pass can form a new match: with "--" to "-", "----" becomes "--" and then "-". A
    // replacement that contains the searched text would loop forever.
    while (out.find(from) != std::string::npos)
        out = ReplaceAll(out, from, to);
    return out;
}
