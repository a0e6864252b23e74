// The paragraph records of a text that keeps none.
#pragma once

#include "TxeText/Common/OBAbstractParagraphDataMgr.h"

class OBNullParagraphDataMgr : public OBAbstractParagraphDataMgr {
public:
    // One shared by every such text, made at first use.
    static OBNullParagraphDataMgr& Shared();

    void TextChanged(std::int32_t, std::int32_t) override {}
};
