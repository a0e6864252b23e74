/*
 * Stores a document window's bounds and mode as attributes of one element and restores them. The
 * file holds the left and top edges with a width and height, which Read turns back into four edges
 * before handing them to the document. The mode is stored by name, and "Normal" stands in for
 * whatever either direction does not know.
 */
#include "Common/file-formats/xml-script/OBXMLWindowStateNode.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/xml/OBXML.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kWindowState = "WindowState";
constexpr std::int32_t kNormal = 0;
// Indexed by mode; any other mode is written as normal.
constexpr std::array<std::string_view, 3> kModeNames{"Normal", "Maximized", "Minimized"};

std::string_view ModeName(std::int32_t mode)
{
    // The range is tested before indexing: 2 gives "Minimized", 3 or -1 "Normal".
    return mode > 0 && mode < static_cast<std::int32_t>(kModeNames.size()) ? kModeNames[mode] : kModeNames[kNormal];
}

std::int32_t ModeNamed(const std::string& name)
{
    const auto found = std::find(kModeNames.begin(), kModeNames.end(), name);
    // The position in the table is the mode, so "Maximized" gives 1.
    return found == kModeNames.end() ? kNormal : static_cast<std::int32_t>(found - kModeNames.begin());
}

int AtLeastZero(int value)
{
    return std::max(value, 0);
}

} // namespace

void OBXMLWindowStateNode::Write()
{
    const OBWindowState state = mDocument != nullptr ? mDocument->GetWindowState() : OBWindowState();
    mXML.AppendChild(kWindowState);
    mXML.SetAttribute("Left", state.mBounds.Left());
    mXML.SetAttribute("Top", state.mBounds.Top());
    mXML.SetAttribute("Width", state.mBounds.mDimension.mWidth);
    mXML.SetAttribute("Height", state.mBounds.mDimension.mHeight);
    mXML.SetAttribute("Mode", ModeName(state.mMode));
    mXML.MoveToParent();
}

void OBXMLWindowStateNode::Read()
{
    if (mDocument == nullptr || !mXML.MoveToChild(kWindowState))
        return;
    const std::int32_t mode = ModeNamed(mXML.GetAttribute("Mode"));
    const int left = AtLeastZero(mXML.GetIntAttribute("Left"));
    const int top = AtLeastZero(mXML.GetIntAttribute("Top"));
    const int width = AtLeastZero(mXML.GetIntAttribute("Width"));
    const int height = AtLeastZero(mXML.GetIntAttribute("Height"));
    // The cursor leaves the element before the size is judged, so it is back on the root even when
    // the window is not applied.
    mXML.MoveToParent();
    // The bounds are given as edges: Left 100 and Width 800 make a right edge of 900.
    if (width > 0 && height > 0)
        mDocument->SetWindowState(OBWindowState(mode, {left, top, left + width, top + height}, true));
}
