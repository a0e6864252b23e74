// Walks the paragraphs of one scene of a script, from its heading up to the next heading or the text's end.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBElement;
class OBScript;

class OBSceneIterator {
public:
    // At the scene's heading; the end when the list has no such scene or its range is unset.
    static OBSceneIterator Begin(OBScript& script, std::int32_t scene);
    static OBSceneIterator End(OBScript& script);

    // To the scene's next paragraph, or to the end, keeping the last paragraph's fields.
    void Next();
    // Any two ends are equal, whatever else they hold; else two iterators differ by their paragraphs.
    bool operator!=(const OBSceneIterator& other) const;
    OBSceneIterator& operator*() { return *this; }

    // Null for a paragraph of no element.
    OBElement* GetElement() const { return mElement; }
    std::int32_t GetElementType() const;
    std::string GetHeadingText() const { return mText; }
    // With the paragraph mark.
    OBGenericRange<int> GetRange() const { return mRange; }

private:
    explicit OBSceneIterator(OBScript& script) : mScript(&script) {}
    void FillFrom(std::int32_t offset);

    OBElement* mElement = nullptr;
    OBGenericRange<int> mRange{0, 0};
    std::string mText;
    OBScript* mScript;
    bool mAtEnd = true;
};
