// The application's one find panel, with a Find page and a Go To page; the platform half owns the window. Made at
// start-up and kept until quit.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <string>

class OBFindDialog : public OBAbstractSingleton<OBFindDialog> {
public:
    // The pages Show brings up: the Find page, the Go To page as it was left, or the Go To page on one kind.
    enum Page { kFind = 0, kGoTo, kGoToPage, kGoToScene, kGoToParagraph, kGoToBookmark, kGoToScriptNote,
                kGoToRevision, kGoToHeaderLabel };

    // Brings the panel to the front on the page, its result line cleared.
    virtual void Show(int page) = 0;
    // Presses Find.
    virtual void FindAgain() = 0;
    // Searches for the selected text of the front script; nothing without one.
    virtual void UseSelectionForFind() = 0;
    virtual std::string GetFindText() = 0;

    // The selected text as a find text: without the tabs, returns and spaces that end it.
    static std::string FindTextOfSelection(std::string selected);
};
