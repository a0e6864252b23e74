// Panels under tabs ("Info\rLinks": one tab a line); controls put on a panel (SetParentControl) show
// only while it is the chosen one.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class QTabWidget;

class TabPanel : public Control {
public:
    explicit TabPanel(const std::string& captions);

    int PanelCount() const;
    std::string Caption(int panel) const;
    // The chosen panel, from 0.
    int Value() const;
    void SetValue(int panel);

    RBEvent<void()> Change;

protected:
    QWidget* ChildArea(int panel) const override;

private:
    QTabWidget* Tabs() const;
};
