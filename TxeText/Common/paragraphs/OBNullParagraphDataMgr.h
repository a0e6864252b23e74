// The paragraph records of a text that keeps none: nothing is kept and nothing found.
#pragma once

#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"

class OBNullParagraphDataMgr : public OBAbstractParagraphDataMgr {
public:
    // One shared by every such text, made at first use.
    static OBNullParagraphDataMgr& Shared();

    void TextChanged(std::int32_t, std::int32_t) override {}
    std::int16_t FindRunIndex(std::int32_t, bool) const override { return 0; }
    void SetRunAt(const OBAbstractParagraphRun&, std::int32_t) override {}
    OBAbstractParagraphRun* InsertRunAt(std::int32_t) override { return nullptr; }
    OBAbstractParagraphRun* FindRunAt(std::int32_t) override { return nullptr; }
    OBAbstractParagraphRun* RunAt(std::int32_t) override { return nullptr; }
};
