// A rich-text paragraph's run: its range and user data only.
#pragma once

#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"

class OBTextParagraphRun : public OBAbstractParagraphRun {
public:
    // Another kind of run throws std::bad_cast.
    void AssignFrom(const OBAbstractParagraphRun& source) override
    {
        *this = dynamic_cast<const OBTextParagraphRun&>(source);
    }
};
