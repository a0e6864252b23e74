/*
 * Forwards each call to the installed platform service, looked up anew every time, and converts
 * between values and byte buffers. The setters fill a memory object, rewind it and hand it over.
 * The text reader copies the bytes back into a string.
 */
#include "Core/Common/base/OBClipboard.h"

#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

const OBFourCharCode gOBTextType("TEXT");

OBClipboardImp& OBClipboard::Imp()
{
    OBClipboardImp* imp = OBClipboardImp::Instance();
    OB_ASSERT(imp != nullptr, "Core/Common/OBClipboard");
    return *imp;
}

bool OBClipboard::HasData(const OBFourCharCode& type)
{
    return Imp().HasData(type);
}

std::unique_ptr<OBMemObject> OBClipboard::GetData(const OBFourCharCode& type)
{
    return Imp().GetData(type);
}

void OBClipboard::Clear()
{
    Imp().Clear();
}

void OBClipboard::SetObject(const OBFourCharCode& type, const OBStreamObject& object)
{
    OBMemObject data(0, 256);
    {
        // The inner scope destroys the stream before the buffer is rewound and passed on.
        OBOStream stream(data);
        stream.WriteObject(object);
    }
    data.SetPosition(0);
    Imp().SetData(type, data);
}

std::string OBClipboard::GetText()
{
    // No entry and an entry of no bytes both end as an empty string.
    const std::unique_ptr<OBMemObject> data = HasData(gOBTextType) ? GetData(gOBTextType) : nullptr;
    if (!data)
        return {};
    return std::string(reinterpret_cast<const char*>(data->GetData()), static_cast<std::size_t>(data->GetSize()));
}

void OBClipboard::SetText(const std::string& text)
{
    OBMemObject data(0, 256);
    // The platform service decides how many bytes count as text; by default it is all of them.
    data.Write(text.data(), Imp().TextLength(text));
    data.SetPosition(0);
    Imp().SetData(gOBTextType, data);
}
