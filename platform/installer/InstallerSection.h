// The root object of a setup program's plug-in: a Qt plug-in library in the installation's plugins folder that
// offers panes. Header only, so that a plug-in links no library of the program.
#pragma once

#include <QList>
#include <QtPlugin>

class InstallerPane;

class InstallerSection {
public:
    virtual ~InstallerSection() = default;
    // New panes, in the order they show; the setup program takes them.
    virtual QList<InstallerPane*> MakePanes() = 0;
};

#define OMBREL_INSTALLER_SECTION_IID "org.ombrel.InstallerSection/1"
Q_DECLARE_INTERFACE(InstallerSection, OMBREL_INSTALLER_SECTION_IID)
