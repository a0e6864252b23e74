// The language pane's plug-in: the setup program loads it from its plugins folder.
#pragma once

#include "platform/installer/InstallerSection.h"

#include <QObject>

class SpellingSection : public QObject, public InstallerSection {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OMBREL_INSTALLER_SECTION_IID)
    Q_INTERFACES(InstallerSection)

public:
    QList<InstallerPane*> MakePanes() override;
};
