/*
 * Builds a tab widget with one empty page for each caption and passes Qt's tab changes on to
 * Change.
 */
#include "platform/rbframework/TabPanel.h"

#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/RBString.h"

#include <QTabWidget>

TabPanel::TabPanel(const std::string& captions) : Control(new QTabWidget)
{
    for (const std::string& caption : RBString::Split(captions, "\r"))
        Tabs()->addTab(new QWidget, FromRoman(caption));
    // Connected after the tabs are added, as adding the first one already changes the current
    // index and would raise Change.
    QObject::connect(Tabs(), &QTabWidget::currentChanged, Tabs(), [this] { Change(); });
}

QTabWidget* TabPanel::Tabs() const
{
    return static_cast<QTabWidget*>(Widget());
}

int TabPanel::PanelCount() const
{
    return Tabs()->count();
}

std::string TabPanel::Caption(int panel) const
{
    return ToRoman(Tabs()->tabText(panel));
}

int TabPanel::Value() const
{
    return Tabs()->currentIndex();
}

void TabPanel::SetValue(int panel)
{
    if (panel >= 0 && panel < PanelCount())
        Tabs()->setCurrentIndex(panel);
}

QWidget* TabPanel::ChildArea(int panel) const
{
    // Qt gives null for an index out of range; the first page then stands in.
    QWidget* page = Tabs()->widget(panel);
    return page ? page : Tabs()->widget(0);
}
