// A scene's length in whole pages and eighths, a further length and the page it starts on, as a tag
// document keeps them. The main window gives each record the key of its scene.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string>
#include <string_view>

class SceneInfo {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "scene information list";

    SceneInfo() = default;
    explicit SceneInfo(std::int32_t sceneID) : mSceneID(sceneID) {}

    std::int32_t SceneID() const { return mSceneID; }
    void SetSceneID(std::int32_t sceneID) { mSceneID = sceneID; }
    std::int32_t Pages() const { return mPages; }
    std::int32_t Eighths() const { return mEighths; }
    void SetPage(std::int32_t pages, std::int32_t eighths);
    std::int32_t SceneLength() const { return mSceneLength; }
    void SetSceneLength(std::int32_t length) { mSceneLength = length; }
    const std::string& Start() const { return mStart; }
    void SetStart(std::string_view start) { mStart = start; }

    // Eighths, pages, scene and length as 32 bits, then the start page as a text. Throws TagFormatException
    // for a start of more than 32767 bytes.
    void Write(BinaryStream& stream) const;
    // The two earlier generations hold the start page as a fifth number (16 bits unsigned in the first,
    // 32 in the second), read as its decimal text.
    void Read(BinaryStream& stream, TagFileType generation);
    // "SceneInfo" with the five fields as attributes; a missing one leaves its field.
    obXMLElement::Ref WriteXML() const;
    void ReadXML(const obXMLElement& element);

private:
    std::int32_t mSceneID = 0;
    std::int32_t mPages = 0;
    std::int32_t mEighths = 0;
    std::int32_t mSceneLength = 0;
    std::string mStart;
};
