// That a breakdown element is tagged, under a category, at least once in a scene (the ParagraphID of the
// scene's heading). Stored in a binary and an XML tag document.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string_view>

class ElementScene {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "element-scene list";

    ElementScene() = default;
    ElementScene(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID)
        : mElementID(elementID), mSceneID(sceneID), mCategoryID(categoryID)
    {
    }

    std::int32_t GetElementID() const { return mElementID; }
    std::int32_t GetSceneID() const { return mSceneID; }
    std::int32_t GetCategoryID() const { return mCategoryID; }
    void SetCategoryID(std::int32_t categoryID) { mCategoryID = categoryID; }

    // Element, scene and category, 32 bits each; the first generation holds them as unsigned 16-bit values.
    void Write(BinaryStream& stream) const;
    void Read(BinaryStream& stream, TagFileType generation);
    // "ElementScene" with the three fields as attributes; a missing one leaves its field.
    obXMLElement::Ref WriteXML() const;
    void ReadXML(const obXMLElement& element);

private:
    std::int32_t mElementID = 0;
    std::int32_t mSceneID = 0;
    std::int32_t mCategoryID = 0;
};
