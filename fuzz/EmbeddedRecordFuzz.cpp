// Reads untrusted bytes as the stored record of an embedded object, as an embed item's data block holds it: the
// first byte chooses the reader (note, omitted scene, dual dialogue), the rest is the framed record. An accepted
// object must write a record that reads back to an equal object. (A stored text carries values of the engine
// document it came from, so records are compared by what they hold, not byte for byte.)
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Framed(const OBEmbeddedRef& object)
{
    OBMemObject memory;
    {
        OBOStream output(memory);
        output.WriteObject(object);
    }
    return {memory.GetData(), memory.GetData() + memory.GetSize()};
}

void ReadFramed(OBEmbeddedRef& object, const std::vector<std::uint8_t>& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    memory.SetPosition(0);
    OBIStream input(memory);
    input.ReadObject(object);
}

std::string Characters(OBTxeText& text)
{
    return text.GetText(OBRangeSpec(0, text.TextLength()), false, false) + '|';
}

std::string RectText(const OBGenericRect<int>& rect)
{
    return std::to_string(rect.Left()) + ',' + std::to_string(rect.Top()) + ',' + std::to_string(rect.Right()) + ',' +
           std::to_string(rect.Bottom());
}

// What the object holds, fields and characters.
std::string Held(const OBEmbeddedRef& object)
{
    std::string held = std::to_string(object.Type()) + ' ' + std::to_string(object.Value1()) + ' ' +
                       std::to_string(object.Value2()) + ' ';
    if (const auto* note = dynamic_cast<const OBScriptNote*>(&object))
        held += std::to_string(note->GetID()) + ' ' + std::to_string(note->GetMarker()) + ' ';
    if (const auto* text = dynamic_cast<const OBEmbeddedTextRef*>(&object))
        held += RectText(text->Rect()) + ' ' + Characters(*text->Text());
    if (const auto* dual = dynamic_cast<const OBEmbeddedDualDialogue*>(&object))
        held += std::to_string(dual->GetWidth()) + ' ' + Characters(dual->GetLeftText()) +
                Characters(dual->GetRightText());
    return held;
}

std::unique_ptr<OBEmbeddedRef> NewObject(std::uint8_t selector)
{
    switch (selector % 3) {
    case 0: return std::make_unique<OBScriptNote>(1, '!');
    case 1: return std::make_unique<OBEmbeddedOmittedScene>();
    default: return std::make_unique<OBEmbeddedDualDialogue>(nullptr);
    }
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20))
        return false;
    const std::uint8_t selector = data[0];
    const std::vector<std::uint8_t> record(data + 1, data + size);
    return OmbrelFuzzWithEngine([&] {
        const std::unique_ptr<OBEmbeddedRef> object = NewObject(selector);
        const std::string before = Held(*object);
        try {
            ReadFramed(*object, record);
        } catch (const OBException&) {
            // A refused record leaves the object as it was.
            if (Held(*object) != before)
                std::abort();
            return false;
        }
        const std::unique_ptr<OBEmbeddedRef> again = NewObject(selector);
        ReadFramed(*again, Framed(*object));
        if (Held(*again) != Held(*object))
            std::abort();
        return true;
    });
}
