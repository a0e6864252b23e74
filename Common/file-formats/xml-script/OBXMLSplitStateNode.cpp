/*
 * Saves the window's split, its one or two panels and their options, and restores them through the
 * host. Write takes one copy of the host's state and appends an element per shown panel, so the
 * order of the elements alone tells the first panel from the second. Read works in stages: a plain
 * single panel, the split from the attributes, each panel element, then the active panel. The card
 * font and the cards across belong to the shared OBIndexCardPrefs; each panel written carries the
 * font, but only an index-card panel reads it back.
 */
#include "Common/file-formats/xml-script/OBXMLSplitStateNode.h"

#include "Common/script-text/scenes/OBIndexCardPrefs.h"
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/xml/OBXML.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kSplitState = "SplitState";
constexpr const char* kScriptPanel = "ScriptPanel";
constexpr const char* kIndexCardPanel = "IndexCardPanel";
constexpr const char* kScenePanel = "ScenePanel";
constexpr std::int32_t kScriptTextCards = 1;
constexpr std::int32_t kCardFontSize = 9;
constexpr int kDefaultCardsAcross = 2;
constexpr int kMostCardsAcross = 9;
// A script panel's display modes; any other is written as the last.
constexpr std::array<std::string_view, 3> kScriptModes{"Page", "Speed", "Normal"};

std::string_view SplitModeName(std::uint16_t mode)
{
    return mode == 1 ? "Horizontal" : mode == 2 ? "Vertical" : "None";
}

// The reverse of SplitModeName; a missing or unknown name gives 0, an unsplit window.
std::uint16_t SplitModeNamed(const std::string& name)
{
    return name == "Vertical" ? 2 : name == "Horizontal" ? 1 : 0;
}

// The position in kScriptModes is the mode number, so "Speed" gives 1. An unknown name gives 0,
// which is "Page", whereas the writer falls back to "Normal".
std::int32_t ScriptModeNamed(const std::string& name)
{
    for (std::size_t mode = 0; mode < kScriptModes.size(); ++mode)
        if (kScriptModes[mode] == name)
            return static_cast<std::int32_t>(mode);
    return 0;
}

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// The element's name is the only record of a panel's type. No value for other names lets
// ReadPanels pass over elements it does not know.
std::optional<std::uint16_t> PanelTypeNamed(const std::string& name)
{
    if (name == kScriptPanel)
        return OBSplitViewState::kScriptPanel;
    if (name == kScenePanel)
        return OBSplitViewState::kOutlinePanel;
    if (name == kIndexCardPanel)
        return OBSplitViewState::kIndexCardPanel;
    return std::nullopt;
}

} // namespace

void OBXMLSplitStateNode::Write()
{
    const OBSplitViewState state = mHost.GetSplitViewState();
    mXML.AppendChild(kSplitState);
    mXML.SetAttribute("SplitMode", SplitModeName(state.GetSplitMode()));
    mXML.SetAttribute("ActivePanel", state.GetActivePanel());
    mXML.SetAttribute("SplitterPosition", state.GetSplitterPosition());
    WritePanel(state.GetFirstPanelType(), state.GetFirstDisplayMode(), OBPanel::kFirst);
    if (state.GetSplitMode() != 0)
        WritePanel(state.GetSecondPanelType(), state.GetSecondDisplayMode(), OBPanel::kSecond);
    // One step up is enough, because WriteFontSpec has already climbed out of each panel element.
    mXML.MoveToParent();
}

void OBXMLSplitStateNode::WritePanel(std::uint16_t type, std::int32_t displayMode, OBPanel which)
{
    if (type == OBSplitViewState::kIndexCardPanel)
        WriteIndexCardPanel(displayMode);
    else if (type == OBSplitViewState::kOutlinePanel)
        WriteScenePanel(which);
    else
        WriteScriptPanel(displayMode);
    // Each branch leaves the cursor on the panel element it appended, so the font lands inside
    // that element.
    WriteFontSpec();
}

void OBXMLSplitStateNode::WriteIndexCardPanel(std::int32_t displayMode)
{
    mXML.AppendChild(kIndexCardPanel);
    // Only display mode 1 is "Script"; any other is written as "Summary" and comes back as 0.
    mXML.SetAttribute("DisplayMode", displayMode == kScriptTextCards ? "Script" : "Summary");
    mXML.SetAttribute("CardsAcross", static_cast<int>(mCards.GetCardsAcross()));
}

void OBXMLSplitStateNode::WriteScenePanel(OBPanel which)
{
    // Asked for per panel, so two scene panels side by side keep separate options.
    const OBOutlinePanelOptions options = mHost.GetOutlineOptions(which);
    mXML.AppendChild(kScenePanel);
    mXML.SetAttribute("ActionVisible", YesNo(options.actionVisible));
    mXML.SetAttribute("SummaryVisible", YesNo(options.summaryVisible));
    mXML.SetAttribute("TitleVisible", YesNo(options.titleVisible));
}

void OBXMLSplitStateNode::WriteScriptPanel(std::int32_t displayMode)
{
    mXML.AppendChild(kScriptPanel);
    // Tested before indexing: mode 1 picks "Speed", while 3 or -1 would reach outside the array.
    const bool known = displayMode >= 0 && displayMode < static_cast<std::int32_t>(kScriptModes.size());
    mXML.SetAttribute("DisplayMode", known ? kScriptModes[displayMode] : kScriptModes.back());
}

void OBXMLSplitStateNode::WriteFontSpec()
{
    OBXMLFontSpecNode::Write(mXML, mCards.GetCardFont());
    mXML.MoveToParent();
}

void OBXMLSplitStateNode::Read()
{
    if (!mHost.HasWindow())
        return;
    // Done before the section is looked for, so a script without SplitState does not inherit the
    // split the window had before.
    mHost.SetSplitViewState(OBSplitViewState(0, 0, OBSplitViewState::kScriptPanel, 0, 1, 0, 0));
    if (!mXML.MoveToChild(kSplitState))
        return;
    const OBSplitViewState state = ReadState();
    // In a split state both panels start as script panels here; ReadPanels then replaces them one
    // by one.
    mHost.SetSplitViewState(state);
    if (ReadPanels())
        mHost.SetActivePanel(state.GetActivePanel() == 2 ? OBPanel::kSecond : OBPanel::kFirst);
    mXML.MoveToParent();
}

OBSplitViewState OBXMLSplitStateNode::ReadState() const
{
    const int position = mXML.GetIntAttribute("SplitterPosition");
    // A negative position counts as 0, and a large one keeps its low 16 bits, so 65836 becomes
    // 300.
    const auto splitter = static_cast<std::int16_t>(position < 0 ? 0 : position & 0xFFFF);
    const std::uint16_t mode = SplitModeNamed(mXML.GetAttribute("SplitMode"));
    // Anything but 2, a missing attribute included, makes the first panel active.
    const std::uint16_t active = mXML.GetIntAttribute("ActivePanel") == 2 ? 2 : 1;
    // A split window shows a second panel like the first until the panels say otherwise.
    const std::uint16_t second = mode != 0 ? OBSplitViewState::kScriptPanel : 0;
    return {splitter, mode, OBSplitViewState::kScriptPanel, second, active, 0, 0};
}

bool OBXMLSplitStateNode::ReadPanels()
{
    if (!mXML.MoveToFirstChild())
        return false;
    int read = 0;
    // Unknown elements are skipped without being counted. An unknown element followed by
    // ScenePanel and ScriptPanel therefore gives a scene panel first and a script panel second; a
    // third known panel is ignored.
    do {
        const std::string name = mXML.GetNodeName();
        if (read < 2 && PanelTypeNamed(name))
            ReadPanel(++read == 1 ? OBPanel::kFirst : OBPanel::kSecond, name);
    } while (mXML.MoveToNextSibling());
    mXML.MoveToParent();
    return true;
}

void OBXMLSplitStateNode::ReadPanel(OBPanel which, const std::string& name)
{
    // ReadPanels has already checked that the name is known, so the optional holds a value.
    const std::uint16_t type = *PanelTypeNamed(name);
    const std::string displayMode = mXML.GetAttribute("DisplayMode");
    // The order of the calls differs by kind: card options are in mCards before the host gets the
    // panel, while outline options are handed over after the panel has become an outline panel.
    if (type == OBSplitViewState::kIndexCardPanel) {
        ReadIndexCardOptions();
        mHost.SetPanel(which, type, displayMode == "Script" ? kScriptTextCards : 0);
    } else if (type == OBSplitViewState::kOutlinePanel) {
        mHost.SetPanel(which, type, 0);
        ReadOutlineOptions(which);
    } else {
        mHost.SetPanel(which, type, ScriptModeNamed(displayMode));
    }
}

void OBXMLSplitStateNode::ReadIndexCardOptions()
{
    const int across = mXML.GetIntAttribute("CardsAcross");
    OBFontSpec& font = mCards.GetCardFont();
    // The font is a reference into the preferences and changes in place. Without a FontSpec it
    // keeps its values, and the check below then applies to the font already there.
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(mXML), font);
    // Only the name and size are replaced; style and colours stay as read.
    if (!OBFontTable::Instance().Contains(font.GetName())) {
        font.SetName(OBFontMappingMgr::kFallbackFont);
        font.SetSize(kCardFontSize);
    }
    mCards.SetCardsAcross(across < 1 || across > kMostCardsAcross ? kDefaultCardsAcross : across);
}

void OBXMLSplitStateNode::ReadOutlineOptions(OBPanel which)
{
    OBOutlinePanelOptions options;
    // Only "No" hides a part, so a missing attribute leaves it visible.
    options.actionVisible = mXML.GetAttribute("ActionVisible") != "No";
    options.summaryVisible = mXML.GetAttribute("SummaryVisible") != "No";
    options.titleVisible = mXML.GetAttribute("TitleVisible") != "No";
    mHost.SetOutlineOptions(which, options);
}
