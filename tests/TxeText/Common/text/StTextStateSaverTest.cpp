/*
 * Checks that a guard swaps a text's draw preparation manager for its own lifetime and puts the
 * former one back even when an exception ends the scope.
 */
#include "TxeText/Common/text/OBDrawPrepMgr.h"
#include "TxeText/Common/text/StTextStateSaver.h"
#include "tests/TxeText/Common/SingleTextFixture.h"

#include <stdexcept>

namespace {

class IdlePane : public OBDrawPrepMgr {
public:
    void PrepareToDraw() override {}
    void FinishDrawing() override {}
};

using StTextStateSaverTest = SingleTextFixture;

TEST_F(StTextStateSaverTest, ThePaneBeforeComesBackAlsoAfterAThrow)
{
    IdlePane shown;
    IdlePane dropTarget;
    mText->SetDrawPrepMgr(&shown);
    try {
        // Being local to the try block, the guard is destroyed during unwinding, before the
        // handler runs.
        const StTextStateSaver guard(dropTarget, *mText);
        EXPECT_EQ(mText->DrawPrepMgr(), &dropTarget);
        throw std::runtime_error("drop failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(mText->DrawPrepMgr(), &shown);
}

} // namespace
