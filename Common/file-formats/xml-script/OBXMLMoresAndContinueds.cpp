/*
 * Saves and loads the settings for marks at page breaks through small tables that tie an XML
 * attribute to a field of the record. An attribute is either a switch, reached through a getter
 * and setter, or a mark text, reached by index; overloads of Write and Read pick the handling by
 * type, and the group templates apply them to a list of attributes under one child element.
 * Loading fills a local record with defaults, overlays what the file gives, and hands the finished
 * record to the script.
 */
#include "Common/file-formats/xml-script/OBXMLMoresAndContinueds.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <optional>
#include <string_view>

namespace {

// A switch and the attribute that carries it.
struct SwitchAttribute {
    std::string_view name;
    // Pointers to members let one Read and one Write serve every switch; the record stores
    // switches as integers, not as bool.
    std::int32_t (OBMoreContinued::*get)() const;
    void (OBMoreContinued::*set)(std::int32_t);
};

struct MarkAttribute {
    std::string_view name;
    std::int32_t index;
};

// Reading and writing share these constants, so an attribute's name cannot differ between the two.
// Changing a name makes files saved under the old one fall back to the default for that setting.
constexpr MarkAttribute kDialogueBottom{"DialogueBottom", OBMoreContinued::BottomOfPage};
constexpr MarkAttribute kDialogueTop{"DialogueTop", OBMoreContinued::TopOfNext};
constexpr MarkAttribute kSceneBottom{"SceneBottom", OBMoreContinued::SceneBottomOfPage};
constexpr MarkAttribute kSceneTop{"SceneTop", OBMoreContinued::SceneTopOfNext};
constexpr SwitchAttribute kBottomOfPage{"BottomOfPage", &OBMoreContinued::GetBottomOfPage,
                                        &OBMoreContinued::SetBottomOfPage};
constexpr SwitchAttribute kTopOfNext{"TopOfNext", &OBMoreContinued::GetTopOfNext, &OBMoreContinued::SetTopOfNext};
constexpr SwitchAttribute kAutomatic{"AutomaticCharacterContinueds", &OBMoreContinued::GetAutomaticCharacterContinueds,
                                     &OBMoreContinued::SetAutomaticCharacterContinueds};
constexpr SwitchAttribute kSceneBottomOfPage{"SceneBottomOfPage", &OBMoreContinued::GetSceneBottomOfPage,
                                             &OBMoreContinued::SetSceneBottomOfPage};
constexpr SwitchAttribute kSceneTopOfNext{"SceneTopOfNext", &OBMoreContinued::GetSceneTopOfNext,
                                          &OBMoreContinued::SetSceneTopOfNext};
constexpr SwitchAttribute kContinuedNumber{"ContinuedNumber", &OBMoreContinued::GetNumberSceneContinueds,
                                           &OBMoreContinued::SetNumberSceneContinueds};

// Has three outcomes so that the caller can tell "No" from a missing or unknown word: "YES" gives
// true, "no" gives false, and "1" or an empty text gives no value.
std::optional<bool> ParseSwitch(const std::string& text)
{
    if (OBStringUtil::EqualNoCase(text, "Yes"))
        return true;
    if (OBStringUtil::EqualNoCase(text, "No"))
        return false;
    return std::nullopt;
}

void Write(OBXML& xml, const OBMoreContinued& record, const SwitchAttribute& attribute)
{
    // Any nonzero value is saved as on, and Read sets 1 for it, so a value such as 2 does not
    // survive a round trip.
    xml.SetAttribute(attribute.name, OBXMLValues::FormatBool((record.*attribute.get)() != 0));
}

void Write(OBXML& xml, const OBMoreContinued& record, const MarkAttribute& attribute)
{
    xml.SetAttribute(attribute.name, record.MarkText(attribute.index));
}

void Read(const OBXML& xml, OBMoreContinued& record, const SwitchAttribute& attribute)
{
    // Without a recognised word the setter is not called and the default already in the record
    // stays.
    if (const std::optional<bool> on = ParseSwitch(xml.GetAttribute(attribute.name)))
        (record.*attribute.set)(*on ? 1 : 0);
}

void Read(const OBXML& xml, OBMoreContinued& record, const MarkAttribute& attribute)
{
    if (const std::string text = xml.GetAttribute(attribute.name); !text.empty())
        record.SetMarkText(attribute.index, text);
}

// The fold over the comma operator writes the attributes from left to right, in the order of the
// arguments, choosing the Write overload for each by its type. The new node lives until the
// function returns, so all of them land on the group's element.
template <class... Attributes> void WriteGroup(OBXML& xml, std::string_view name, const OBMoreContinued& record,
                                               const Attributes&... attributes)
{
    const OBXMLNewNode node(xml, name);
    (Write(xml, record, attributes), ...);
}

template <class... Attributes>
void ReadGroup(OBXML& xml, std::string_view name, OBMoreContinued& record, const Attributes&... attributes)
{
    // A missing group is skipped whole, which leaves its settings at their defaults.
    if (const OBXMLReadNode node(xml, name); node.IsEntered())
        (Read(xml, record, attributes), ...);
}

} // namespace

// Starts from a freshly constructed record, so nothing of the caller's old settings survives.
// Settings not assigned below, such as the dialogue switches, keep the values the constructor
// gives them.
void MakeXMLMoreContinuedDefaults(OBMoreContinued& record)
{
    record = OBMoreContinued();
    record.GetFont().SetName(OBFontMappingMgr::kFallbackFont);
    record.SetDialogueBottom("(MORE)");
    record.SetContinuedMarkText("(CONT'D)");
    record.SetSceneBottom("(CONTINUED)");
    record.SetSceneTop("CONTINUED:");
    record.SetSceneBottomOfPage(0);
    record.SetSceneTopOfNext(0);
    record.SetNumberSceneContinueds(0);
}

void WriteMoresAndContinueds(OBXML& xml, const OBSPText& text)
{
    const OBMoreContinued& record = text.MoreContinued();
    const OBXMLNewNode node(xml, "MoresAndContinueds");
    OBXMLFontSpecNode::Write(xml, record.GetFont());
    WriteGroup(xml, "DialogueBreaks", record, kDialogueBottom, kDialogueTop, kBottomOfPage, kTopOfNext, kAutomatic);
    WriteGroup(xml, "SceneBreaks", record, kSceneBottomOfPage, kSceneTopOfNext, kContinuedNumber, kSceneBottom,
               kSceneTop);
}

void ReadMoresAndContinueds(OBXML& xml, OBSPText& text)
{
    OBMoreContinued record;
    MakeXMLMoreContinuedDefaults(record);
    if (const OBXMLReadNode node(xml, "MoresAndContinueds"); node.IsEntered()) {
        // The base is the font of a newly constructed record, not the fallback font set by
        // MakeXMLMoreContinuedDefaults; the fallback remains only when the whole section is
        // missing.
        OBFontSpec font = OBMoreContinued().GetFont();
        OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(xml), font);
        record.GetFont() = font;
        ReadGroup(xml, "DialogueBreaks", record, kDialogueBottom, kDialogueTop, kBottomOfPage, kTopOfNext,
                  kAutomatic);
        ReadGroup(xml, "SceneBreaks", record, kSceneBottomOfPage, kSceneTopOfNext, kContinuedNumber, kSceneBottom,
                  kSceneTop);
    }
    // Stands outside the condition so that a file without the section still resets the script to
    // the defaults.
    text.Script().LoadMoreContinued(record);
}
