// The navigators and selection extenders to the ends of the laid-out line and of the text.
#pragma once

#include "TxeText/Common/editing/OBTextNavigatorImp.h"
#include "Core/Common/base/OBEvent.h"

class OBDocStartNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBDocEndNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBDocStartSelectionExtender : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBDocEndSelectionExtender : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

// From the line of the selection start.
class OBLineStartNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBLineEndNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

// From the line of the moving end. The event is kept with the extender, unused.
class OBStartOfLineSelectionExtender : public OBTextNavigatorImp {
public:
    OBStartOfLineSelectionExtender(OBTextPane& pane, const OBKeyEvent& event) : OBTextNavigatorImp(pane), mEvent(event)
    {
    }

protected:
    bool Navigate() override;

private:
    OBKeyEvent mEvent;
};

class OBEndOfLineSelectionExtender : public OBTextNavigatorImp {
public:
    OBEndOfLineSelectionExtender(OBTextPane& pane, const OBKeyEvent& event) : OBTextNavigatorImp(pane), mEvent(event) {}

protected:
    bool Navigate() override;

private:
    OBKeyEvent mEvent;
};
