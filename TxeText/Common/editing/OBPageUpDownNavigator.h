// The navigators and selection extenders by pages: the view scrolls one page and the caret keeps its height on the
// screen; at the top or bottom of the text the caret goes to its start or end instead.
#pragma once

#include "TxeText/Common/editing/OBTextNavigatorImp.h"

class OBPageUpDownNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override { return PageMove(); }
    bool PageMove();
    virtual void ScrollPage() {}
    virtual void MoveTo(std::int32_t offset) { MoveCaretTo(offset); }
    bool IsScrolledToTop();
    bool IsScrolledToBottom();
};

class OBPreviousPageNavigator : public OBPageUpDownNavigator {
public:
    using OBPageUpDownNavigator::OBPageUpDownNavigator;

protected:
    bool Navigate() override;
    void ScrollPage() override;
};

class OBNextPageNavigator : public OBPageUpDownNavigator {
public:
    using OBPageUpDownNavigator::OBPageUpDownNavigator;

protected:
    bool Navigate() override;
    void ScrollPage() override;
};

class OBPreviousPageSelectionExtender : public OBPreviousPageNavigator {
public:
    using OBPreviousPageNavigator::OBPreviousPageNavigator;

protected:
    void MoveTo(std::int32_t offset) override { ExtendTo(offset); }
};

class OBNextPageSelectionExtender : public OBNextPageNavigator {
public:
    using OBNextPageNavigator::OBNextPageNavigator;

protected:
    void MoveTo(std::int32_t offset) override { ExtendTo(offset); }
};
