/*
 * Connects the inherited find and replace logic to the controller that holds the panel's values.
 * The search text, the options and the histories are asked of the controller at each call, so the
 * page keeps no copy that could go stale. Element choices go both ways: RefreshElements fills the
 * controller from the active script, and ApplyElementChoices writes the flags back into that
 * script.
 */
#include "Macintosh/palettes/OMFindReplacePage.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/values/OBSet.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/palettes/OMFindController.h"

OMFindReplacePage::OMFindReplacePage(OMFindController& controller) : mController(controller)
{
    mController.SetElementChoiceHandler([this] { ApplyElementChoices(); });
}

// The handler set in the constructor captures this page, so it has to be cleared before the page
// goes.
OMFindReplacePage::~OMFindReplacePage()
{
    mController.SetElementChoiceHandler({});
}

void OMFindReplacePage::RefreshElements()
{
    OBSPText* text = GetActiveSPText();
    mController.SetElements(text != nullptr ? OMSPDocument::ElementChoicesOf(*text) : std::vector<OMElementChoice>());
}

void OMFindReplacePage::EnableButtons(bool textPaneActive)
{
    mController.EnableButtons(textPaneActive);
}

void OMFindReplacePage::ApplyElementChoices()
{
    // Without an active script there is no find set to write to, yet the search text is still
    // shared.
    if (OBSPText* text = GetActiveSPText())
        for (const OMElementChoice& element : mController.GetElements())
            text->Data().FindElements().SetOn(element.description, element.find);
    mController.UpdateFindPasteboard();
}

void OMFindReplacePage::UpdateFindHistory()
{
    mController.UpdateFindHistory();
}

void OMFindReplacePage::UpdateReplaceHistory()
{
    mController.UpdateReplaceHistory();
}

std::string OMFindReplacePage::GetFindText()
{
    return mController.FindStdString();
}

std::string OMFindReplacePage::GetReplaceText()
{
    return mController.ReplaceStdString();
}

bool OMFindReplacePage::MatchCase()
{
    return mController.MatchCase();
}

bool OMFindReplacePage::WholeWords()
{
    return mController.WholeWords();
}

bool OMFindReplacePage::FindBackwards()
{
    return mController.FindBackwards();
}

OBDocFindReplace* OMFindReplacePage::GetFindReplace()
{
    return mController.GetFindReplace();
}

void OMFindReplacePage::SetResultsLabel(const std::string& text)
{
    mController.SetResultsLabel(text);
}
