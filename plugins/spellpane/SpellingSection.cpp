/*
 * Hands the setup program one language pane for the current user.
 */
#include "plugins/spellpane/SpellingSection.h"

#include "plugins/spellpane/spellpane.h"

QList<InstallerPane*> SpellingSection::MakePanes()
{
    return {new spellpane(SpellingSetup::ForUser())};
}
