// The navigators and selection extenders by words. A word is as double-clicking picks it; the runs of punctuation and
// spaces between words are stepped over whole, but never across a paragraph end.
#pragma once

#include "TxeText/Common/editing/OBTextNavigatorImp.h"

class OBNextWordNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    // Where the next word starts from the offset; just past the mark from the end of a paragraph's text.
    virtual std::int32_t NextWordOffset(std::int32_t offset);
};

class OBNextWordStartNavigator : public OBNextWordNavigator {
public:
    using OBNextWordNavigator::OBNextWordNavigator;

protected:
    bool Navigate() override;
};

class OBNextWordStartSelectionExtender : public OBNextWordNavigator {
public:
    using OBNextWordNavigator::OBNextWordNavigator;

protected:
    bool Navigate() override;
};

class OBNextWordEndNavigator : public OBNextWordNavigator {
public:
    using OBNextWordNavigator::OBNextWordNavigator;

protected:
    bool Navigate() override;
    std::int32_t NextWordOffset(std::int32_t offset) override;
    // The end of the word at the moving end, or of the next word when the moving end is in none.
    std::int32_t Target();
};

class OBNextWordEndSelectionExtender : public OBNextWordEndNavigator {
public:
    using OBNextWordEndNavigator::OBNextWordEndNavigator;

protected:
    bool Navigate() override;
};

class OBPreviousWordNavigator : public OBTextNavigatorImp {
public:
    using OBTextNavigatorImp::OBTextNavigatorImp;

protected:
    bool Navigate() override;
    // From the moving end: back over spaces and then punctuation, else to the start of the word; from the start of a
    // paragraph, to the end of the previous one's text.
    std::int32_t Target();
};

class OBPreviousWordSelectionExtender : public OBPreviousWordNavigator {
public:
    using OBPreviousWordNavigator::OBPreviousWordNavigator;

protected:
    bool Navigate() override;
};
