// The SplitState section of a script: how its window is split, which panel is active, where the splitter stands,
// and each panel's kind, display mode and options.
#pragma once

#include "Common/split-view/OBSplitViewHost.h"

#include <string>

class OBIndexCardPrefs;
class OBXML;

class OBXMLSplitStateNode {
public:
    // The cursor stands on the root; the cards are the script's.
    OBXMLSplitStateNode(OBXML& xml, OBSplitViewHost& host, OBIndexCardPrefs& cards)
        : mXML(xml), mHost(host), mCards(cards)
    {
    }

    // Every panel carries the index-card font; a second panel only when the window is split.
    void Write();
    // Without a window nothing happens. Otherwise the window shows one script panel first, then what the file holds
    // as far as the window accepts it; values the file lacks or garbles fall back.
    void Read();

private:
    void WritePanel(std::uint16_t type, std::int32_t displayMode, OBPanel which);
    void WriteIndexCardPanel(std::int32_t displayMode);
    void WriteScenePanel(OBPanel which);
    void WriteScriptPanel(std::int32_t displayMode);
    // With the cursor on the panel element; the cursor returns to SplitState.
    void WriteFontSpec();
    OBSplitViewState ReadState() const;
    // Reads the first two panel elements in order; false when SplitState has no child at all.
    bool ReadPanels();
    void ReadPanel(OBPanel which, const std::string& name);
    // An uninstalled font becomes "Courier Ombrel" 9; a count of cards across outside 1 to 9 becomes 2.
    void ReadIndexCardOptions();
    void ReadOutlineOptions(OBPanel which);

    OBXML& mXML;
    OBSplitViewHost& mHost;
    OBIndexCardPrefs& mCards;
};
