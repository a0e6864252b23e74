#include "Core/Common/text-services/OBTextInterface.h"

OBParagraphDesc OBTextInterface::GetParagraphDesc(const OBRangeSpec&)
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetViewRect()
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetPositionRect(const OBTextPosition&, bool, bool)
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetSelectionRect()
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetOffsetRect(short, int)
{
    return {};
}

void OBTextInterface::SetHostValue(int) {}

void OBTextInterface::SelectionOperation(int) {}

void OBTextInterface::HandleKey(OBKeyEvent&) {}
