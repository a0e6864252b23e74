// A script-note definition: the name, marker character, ID and colour that script notes refer to by ID.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/base/OBNameObject.h"

#include <cstdint>
#include <string>

class OBNoteMarker : public OBNameObject {
public:
    // No marker, ID 1, black, active and no name.
    OBNoteMarker() = default;

    // The name, the marker (4 bytes), the ID (4 bytes) and the colour; the active flag has no place in this form.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // 0 for none. Only the low byte of the stored word is the character.
    char Marker() const { return static_cast<char>(static_cast<std::int8_t>(mMarker & 0xFF)); }
    void SetMarker(char marker) { mMarker = static_cast<std::uint8_t>(marker); }
    // The ID that notes name their definition by, not the stream identifier.
    std::int32_t GetID() const { return mID; }
    void SetID(std::int32_t id) { mID = id; }
    OBColor GetColor() const { return mColor; }
    void SetColor(const OBColor& color) { mColor = color; }
    // Older scripts stored it; kept so that they save as they were read.
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }

private:
    std::uint32_t mMarker = 0;
    std::int32_t mID = 1;
    OBColor mColor;
    bool mActive = true;
};

// "[m] - name" for lists and menus, "[] - name" when the definition has no marker.
std::string NoteMarkerLabel(const OBNoteMarker& definition);
