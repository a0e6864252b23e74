// The navigators and selection extenders by paragraphs.
#pragma once

#include "TxeText/Common/editing/OBTextNavigatorImp.h"

// False at the start of the text.
class OBPreviousParagraphNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

// To the start of the next paragraph, or to the end of the last one.
class OBNextParagraphNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

// False at the end of the text.
class OBNextParagraphEndNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBNextParagraphSelectionExtender : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBNextParagraphEndSelectionExtender : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};

class OBPreviousParagraphSelectionExtender : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
};
