/*
 * Reads the revision mode and selection when built and writes both back in the destructor, even
 * when an exception unwinds.
 */
#include "Common/script-text/StKeepSelection.h"

#include "Common/script-text/OBSPText.h"

StKeepSelection::StKeepSelection(OBSPText& text)
    : mText(text), mRevisionMode(text.Data().Data().mRevisionMgr.GetRevisionMode()),
      mSelection(text.GetRange(OBSelectionRangeSpec()))
{
}

StKeepSelection::~StKeepSelection()
{
    mText.SetSelection(OBRangeSpec(mSelection), 0);
    mText.Data().Data().mRevisionMgr.SetRevisionMode(mRevisionMode);
}
