// What the language pane leaves for Install: one chosen language, copied from the machine or downloaded.
#pragma once

#include "platform/installer/InstallerPlan.h"
#include "plugins/spellpane/LanguageChoices.h"
#include "plugins/spellpane/SpellingSetup.h"

class SpellingInstallPlan : public InstallerPlan {
public:
    SpellingInstallPlan(SpellingSetup setup, LanguageChoices::Choice choice);

    const LanguageChoices::Choice& Choice() const { return mChoice; }
    QString Summary() const override;
    Result CarryOut() override;
    void Cancel() override;

private:
    Result Attempt() const;
    QString InstallLocal() const;
    QString InstallDownload() const;

    SpellingSetup mSetup;
    LanguageChoices::Choice mChoice;
};
