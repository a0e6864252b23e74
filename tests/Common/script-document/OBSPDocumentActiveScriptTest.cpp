/*
 * Checks which script is given for the document in front, using a display manager whose active
 * document the test sets. No manager, or a manager without a document, gives null. A screenplay
 * gives its own script, compared by address, so a copy would not pass.
 */
#include "Common/script-pane/OBDisplayMgr.h"
#include "tests/Common/SPDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

class FrontDocument : public OBDisplayMgr {
public:
    explicit FrontDocument(OBDocument* document) : mDocument(document) {}
    OBTextDisplay* GetActiveDisplay() override { return nullptr; }
    OBDocument* GetActiveDocument() override { return mDocument; }

    OBDocument* mDocument;
};

using OBSPDocumentActiveScriptTest = SPDocumentFixture;

TEST_F(OBSPDocumentActiveScriptTest, OnlyAScreenplayInFrontGivesAScript)
{
    EXPECT_EQ(OBSPDocument::GetScriptOfActiveDocument(nullptr), nullptr);
    const StSingletonSetAside<OBDisplayMgr> installed;
    // The guard deletes the manager it finds installed.
    auto* front = new FrontDocument(nullptr);
    EXPECT_EQ(OBSPDocument::GetScriptOfActiveDocument(front), nullptr);
    front->mDocument = mDocument.get();
    EXPECT_EQ(OBSPDocument::GetScriptOfActiveDocument(front), &mDocument->GetScript());
}

} // namespace
