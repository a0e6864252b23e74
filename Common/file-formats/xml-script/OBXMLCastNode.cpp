/*
 * Reads and writes a script's actors with their voices, then the casting of characters and
 * narrator against them. ReadActors must run before ReadCast, because a member or narrator is
 * checked against the actor list as it stands at that moment. Both halves work on the same stored
 * data, where voices are kept by id; ids become names on the way to the file and names become ids
 * on the way back.
 */
#include "Common/file-formats/xml-script/OBXMLCastNode.h"

#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <algorithm>

namespace {

// Without a speech engine a voice is known by the text stored for it.
std::string VoiceName(const std::string& voiceId)
{
    return OBTextToSpeechEngine::IsAvailable() ? OBTextToSpeechEngine::Instance().VoiceNameFromId(voiceId) : voiceId;
}

std::string VoiceId(const std::string& name)
{
    return OBTextToSpeechEngine::IsAvailable() ? OBTextToSpeechEngine::Instance().VoiceIdFromName(name) : name;
}

// XML 1.0 allows no control character but tab, line feed and carriage return.
std::string WithoutInvalidCharacters(std::string text)
{
    std::erase_if(text, [](char character) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61, count as
        // below 0x20 and be erased, breaking the character it belongs to.
        const auto code = static_cast<unsigned char>(character);
        return code < 0x20 && code != '\t' && code != '\n' && code != '\r';
    });
    return text;
}

std::string UpperCase(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}

} // namespace

void OBXMLCastNode::ReadActors()
{
    const OBXMLReadNode node(mXML, "Actors");
    if (!node.IsEntered())
        return;
    mStored.mActors.clear();
    OBXMLEachChild(mXML, [this] {
        const std::string name = mXML.GetAttribute("Name");
        // The list was cleared just before, so it holds the actors read so far and a repeated name
        // is dropped here. The comparison is exact: "Ann" and "ANN" are two actors.
        if (name.empty() || HasActorNamed(name))
            return;
        OBVoiceSpec voice(VoiceId(mXML.GetAttribute("MacVoice")), VoiceId(mXML.GetAttribute("WinVoice")),
                          RateIndex(mXML.GetAttribute("Speed")), PitchIndex(mXML.GetAttribute("Pitch")), 0, 2);
        mStored.mActors.emplace_back(name, std::move(voice));
    }).ReadAll("Actor");
}

void OBXMLCastNode::WriteActors()
{
    const OBXMLNewNode node(mXML, "Actors");
    for (const OBActor& actor : mStored.mActors) {
        const OBXMLNewNode child(mXML, "Actor");
        const OBVoiceSpec& voice = actor.GetVoiceSpec();
        mXML.SetAttribute("Name", actor.GetName());
        // The voice text comes from the speech engine or from the stored id, and one control
        // character in it would make the document ill-formed.
        mXML.SetAttribute("MacVoice", WithoutInvalidCharacters(VoiceName(voice.mMacVoice)));
        mXML.SetAttribute("WinVoice", WithoutInvalidCharacters(VoiceName(voice.mWinVoice)));
        mXML.SetAttribute("Speed", RateName(voice));
        mXML.SetAttribute("Pitch", PitchName(voice));
    }
}

void OBXMLCastNode::ReadCast()
{
    // Done before the section is looked for, so it also holds for a file without Cast. With no
    // actors the characters keep the actor they had.
    if (!mStored.mActors.empty())
        for (OBCharacter& character : mStored.mSmartTypeCharacters)
            character.SetActorName(mStored.mActors.front().GetName());
    const OBXMLReadNode node(mXML, "Cast");
    if (!node.IsEntered())
        return;
    ReadNarrator();
    OBXMLEachChild(mXML, [this] { ReadMember(); }).ReadAll("Member");
}

void OBXMLCastNode::WriteCast()
{
    const OBXMLNewNode node(mXML, "Cast");
    {
        const OBXMLNewNode narrator(mXML, "Narrator");
        mXML.SetAttribute("Actor", mStored.mVoicePrefs.GetNarrator().ActorName());
        const std::set<std::string>& skipped = mStored.mVoicePrefs.GetSkippedElements();
        // The skipped set holds upper-case names, so each element is looked up in upper case but
        // written in its own spelling, in list order. A skipped name that matches no element is
        // not written.
        for (const OBElement& element : mElements.GetElements())
            if (skipped.contains(UpperCase(element.GetName()))) {
                const OBXMLNewNode child(mXML, "Element");
                mXML.SetAttribute("Type", element.GetName());
            }
    }
    for (const OBCharacter& character : mStored.mSmartTypeCharacters) {
        const OBXMLNewNode member(mXML, "Member");
        mXML.SetAttribute("Character", character.GetName());
        mXML.SetAttribute("Actor", character.ActorName());
    }
}

void OBXMLCastNode::ReadNarrator()
{
    const OBXMLReadNode node(mXML, "Narrator");
    // Without a Narrator the stored narrator and the skipped elements both stay as they were.
    if (!node.IsEntered())
        return;
    OBCharacter narrator(OBVoicePrefs::kNarratorName);
    const std::string actor = mXML.GetAttribute("Actor");
    // The match is exact, unlike the one for members, and an unknown name is treated like a
    // missing one.
    narrator.SetActorName(!actor.empty() && HasActorNamed(actor) ? actor : OBVoicePrefs::kDefaultNarratorActor);
    mStored.mVoicePrefs.SetNarrator(narrator);
    std::set<std::string> elements;
    bool anyElement = false;
    OBXMLEachChild(mXML, [&] {
        anyElement = true;
        if (std::string type = mXML.GetAttribute("Type"); !type.empty())
            elements.insert(UpperCase(std::move(type)));
    }).ReadAll("Element");
    // No Element child at all gives a set holding one empty name, not an empty set. A child with
    // an empty Type still counts as a child, though it adds no name.
    if (!anyElement)
        elements.insert(std::string());
    mStored.mVoicePrefs.SetSkippedElements(std::move(elements));
}

void OBXMLCastNode::ReadMember()
{
    const std::string actor = mXML.GetAttribute("Actor");
    // Case is ignored, so "ann" finds the actor "Ann"; the character is then given the name as the
    // file spells it.
    const bool known = std::any_of(mStored.mActors.begin(), mStored.mActors.end(), [&](const OBActor& candidate) {
        return OBStringUtil::EqualNoCase(candidate.GetName(), actor);
    });
    // A character saved without an actor stays without one, rather than taking the first actor.
    if (!known && !actor.empty())
        return;
    const std::string name = mXML.GetAttribute("Character");
    // Casting changes existing characters only: a member whose name matches none is ignored, and
    // no character is added for it.
    const auto character =
        std::find_if(mStored.mSmartTypeCharacters.begin(), mStored.mSmartTypeCharacters.end(),
                     [&](const OBCharacter& candidate) { return OBStringUtil::EqualNoCase(candidate.GetName(), name); });
    if (character != mStored.mSmartTypeCharacters.end())
        character->SetActorName(actor);
}

bool OBXMLCastNode::HasActorNamed(const std::string& name) const
{
    return std::any_of(mStored.mActors.begin(), mStored.mActors.end(),
                       [&](const OBActor& actor) { return actor.GetName() == name; });
}
