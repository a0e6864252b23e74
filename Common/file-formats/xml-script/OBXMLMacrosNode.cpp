/*
 * Converts a list of macros to and from XML, working directly on the caller's list. Each macro
 * becomes an element with its attributes and one nested Alias, which holds the switches and a
 * child for each element name the alias works in. The helpers rely on the shared cursor: they read
 * and write attributes of whichever element it stands on, so the scoped node objects decide
 * whether "Text" means the macro's or the alias's. In memory the alias's names are one string,
 * each name closed by a terminator byte.
 */
#include "Common/file-formats/xml-script/OBXMLMacrosNode.h"

#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kNone = "None";
// Ends each element name of an alias's activation list.
constexpr char kActivateInEnd = '\xFF';

// The alias switches, in the order they are written.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 4> kAliasFlags{{
    {"SmartReplace", OBMacroObject::kSmartReplace},
    {"Confirm", OBMacroObject::kConfirm},
    {"WordOnly", OBMacroObject::kWordOnly},
    {"MatchCase", OBMacroObject::kMatchCase},
}};

// Pairs with WithoutNone: an empty name is saved as the word "None" and read back as empty. A name
// that is itself "None" would therefore also come back empty.
std::string OrNone(const std::string& name)
{
    return name.empty() ? std::string(kNone) : name;
}

std::string WithoutNone(const std::string& name)
{
    return name == kNone ? std::string() : name;
}

} // namespace

void OBXMLMacrosNode::ReadMacros()
{
    const OBXMLReadNode node(mXML, "Macros");
    if (!node.IsEntered())
        return;
    mMacros.clear();
    OBXMLEachChild(mXML, [this] {
        OBMacroObject macro;
        ReadMacro(macro);
        mMacros.push_back(macro);
    }).ReadAll("Macro");
}

void OBXMLMacrosNode::WriteMacros()
{
    const OBXMLNewNode node(mXML, "Macros");
    for (const OBMacroObject& macro : mMacros)
        WriteMacro(macro);
}

void OBXMLMacrosNode::ReadMacro(OBMacroObject& macro)
{
    macro.SetName(mXML.GetAttribute("Name"));
    macro.SetElement(WithoutNone(mXML.GetAttribute("Element")));
    macro.SetText(mXML.GetAttribute("Text"));
    macro.SetTransition(WithoutNone(mXML.GetAttribute("Transition")));
    // For "None" the setter is not called, so the new macro keeps the key text it was constructed
    // with.
    if (const std::string shortcut = mXML.GetAttribute("Shortcut"); shortcut != kNone)
        macro.SetKeyText(shortcut);
    ReadAlias(macro);
}

void OBXMLMacrosNode::ReadAlias(OBMacroObject& macro)
{
    const OBXMLReadNode alias(mXML, "Alias");
    if (!alias.IsEntered())
        return;
    // The flags are built from zero, so a switch missing from the file ends up off. With only
    // Confirm and MatchCase on, the result is kConfirm | kMatchCase.
    std::uint32_t flags = 0;
    for (const auto& [name, flag] : kAliasFlags)
        if (OBXMLValues::ParseBool(mXML.GetAttribute(name), false))
            flags |= flag;
    macro.SetAliasFlags(flags);
    macro.SetAliasText(mXML.GetAttribute("Text"));
    std::string activateIn;
    // The cursor is on an ActivateIn child here. Two children, Action and Character, give
    // "Action", the terminator, "Character", the terminator; WriteAlias splits the string at the
    // same byte.
    OBXMLEachChild(mXML, [&] {
        activateIn += mXML.GetAttribute("Element");
        activateIn += kActivateInEnd;
    }).ReadAll("ActivateIn");
    macro.SetActivateIn(activateIn);
}

void OBXMLMacrosNode::WriteMacro(const OBMacroObject& macro)
{
    const OBXMLNewNode node(mXML, "Macro");
    mXML.SetAttribute("Name", macro.GetName());
    mXML.SetAttribute("Shortcut", OrNone(macro.GetKeyText()));
    mXML.SetAttribute("Element", OrNone(macro.GetThirdString()));
    mXML.SetAttribute("Text", macro.GetSecondString());
    mXML.SetAttribute("Transition", OrNone(macro.GetFourthString()));
    WriteAlias(macro);
}

void OBXMLMacrosNode::WriteAlias(const OBMacroObject& macro)
{
    const OBXMLNewNode node(mXML, "Alias");
    mXML.SetAttribute("Text", macro.GetAliasText());
    for (const auto& [name, flag] : kAliasFlags)
        mXML.SetAttribute(name, OBXMLValues::FormatBool((macro.GetAliasFlags() & flag) != 0));
    std::vector<std::string> names =
        OBStringUtil::Tokenize(macro.GetActivateIn(), std::string(1, kActivateInEnd));
    // Empty pieces, such as one after the last terminator, must not become ActivateIn elements,
    // nor hide that the list is really empty.
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    // An empty list is spelled out as the elements that exist at this moment, so reading the file
    // back gives a list of explicit names, not an empty one.
    if (names.empty())
        for (const OBElement& element : mElements.GetElements())
            names.push_back(element.GetName());
    for (const std::string& name : names) {
        const OBXMLNewNode activateIn(mXML, "ActivateIn");
        mXML.SetAttribute("Element", name);
    }
}
