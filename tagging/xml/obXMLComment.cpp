/*
 * Keeps a comment's text free of hyphens that would break its closing mark.
 */
#include "tagging/xml/obXMLComment.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

void obXMLComment::SetData(std::string_view value)
{
    // "a--" becomes "a-" here, and the loop below leaves "a".
    mComment = obXMLStoredForm::ReplaceWhileFound(value, "--", "-");
    while (!mComment.empty() && mComment.back() == '-')
        mComment.pop_back();
    MarkChanged();
}

std::string obXMLComment::Written() const
{
    return "<!--" + obXMLToolkitGlobals::Dialect().ToFile(mComment) + "-->";
}
