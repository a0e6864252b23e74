/*
 * Lists, for each of three kinds of window, the items its toolbar shows at first and those it may
 * show. The base factory uses the lists to fill new toolbars, to clean stored arrangements and to
 * offer choices when the user customizes. Each default list must stay within its allowed list:
 * defaults are shown uncleaned, but once stored they are cleaned when read back.
 */
#include "Macintosh/toolbars/OMWindowToolbarFactories.h"

#include "Macintosh/toolbars/OMToolbarItemTables.h"

#include <initializer_list>

namespace {

using namespace OMToolbarItems;

// Short names are the program's items; the system's go by their full identifiers.
std::vector<std::string> ItemList(std::initializer_list<const char*> names)
{
    std::vector<std::string> identifiers;
    // "save" becomes "com.ombrel.toolbar.save", while kPrint stays as it is. A short name must
    // therefore not begin with "com.".
    for (const char* name : names)
        identifiers.push_back(std::string(name).starts_with("com.") ? std::string(name) : Identifier(name));
    return identifiers;
}

} // namespace

std::vector<std::string> OMScriptToolbarFactory::DefaultItems() const
{
    // The flexible space may stand here twice because IsSpacer exempts it from the check for
    // repeats.
    return ItemList({"save", kPrint, kSeparator, "spelling", kFlexibleSpace, "scriptnote", "newscene", "titlepage",
                     kFlexibleSpace, "splitpanels", "spi", "navigator"});
}

std::vector<std::string> OMScriptToolbarFactory::AllowedItems() const
{
    // Names are not checked against the item tables here, so each short name must be spelled
    // exactly as in its row.
    return ItemList({"navigator", "spi", "titlepage", "revision", "revisions", "reformat", "scriptnote", "newscene",
                     "toscript", "spelling", "thesaurus", "boookmarks.list", "bookmarks", "styles", "togglecase",
                     "highlighter", "alignment", "revpara", "dualdialogue", "find", "findnext", "invisibles",
                     "splitpanels", "save", kPrint, "cut", "copy", "paste", "undo", "redo", kSeparator, kSpace,
                     kFlexibleSpace, kCustomize});
}

std::vector<std::string> OMTextToolbarFactory::DefaultItems() const
{
    return ItemList({"save", kPrint, kSpace, "spelling", "thesaurus", kSpace, "find"});
}

std::vector<std::string> OMTextToolbarFactory::AllowedItems() const
{
    return ItemList({"spelling", "thesaurus", "find", "findnext", "styles", "togglecase", "highlighter", "alignment",
                     "invisibles", "save", kPrint, "cut", "copy", "paste", "undo", "redo", kSeparator, kSpace,
                     kFlexibleSpace, kCustomize});
}

std::vector<std::string> OMTitlePageToolbarFactory::DefaultItems() const
{
    return ItemList({kPrint});
}

std::vector<std::string> OMTitlePageToolbarFactory::AllowedItems() const
{
    return ItemList({"styles", "togglecase", "highlighter", "alignment", "invisibles", kPrint, "cut", "copy", "paste",
                     "undo", "redo", kSeparator, kSpace, kFlexibleSpace, kCustomize});
}
