// The paragraph runs of a script, stored with the script's text data.
#pragma once

#include "TxeText/Common/paragraphs/OBParagraphDataMgr.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Core/Common/streams/OBStreamObject.h"

class OBSPParagraphDataMgr : public OBParagraphDataMgr<OBSPParagraphRun>, public OBStreamObject {
public:
    // The runs as one framed vector. Writing leaves out runs that carry no data, so they are gone once read back;
    // the script keeps them.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // The runs in text order, for the visits of their stored strings.
    std::vector<OBSPParagraphRun>& GetRuns() { return mRuns; }
};
