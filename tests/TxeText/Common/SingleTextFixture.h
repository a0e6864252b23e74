// Tests of one styled text with no undo manager, whose owner records what it is told.
#pragma once

#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "tests/TxeText/Common/RecordingListener.h"

#include <memory>

class SingleTextFixture : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(nullptr, &mListener);
    }
    void TearDown() override
    {
        mText.reset();
        OBTxeTextFixture::TearDown();
    }

    RecordingListener mListener;
    std::unique_ptr<OBTxeText> mText;
};
