// The clipboard: typed data (plain text, stream objects) copied and pasted through one platform service.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/strings/OBFourCharCode.h"

#include <memory>
#include <string>

class OBMemObject;
class OBStreamObject;

// The type of plain text.
extern const OBFourCharCode gOBTextType;

class OBClipboardImp : public OBAbstractSingleton<OBClipboardImp> {
public:
    ~OBClipboardImp() noexcept(false) override = default;

    // False for data of no bytes.
    virtual bool HasData(const OBFourCharCode& type) = 0;
    // Other types already on the clipboard stay.
    virtual void SetData(const OBFourCharCode& type, OBMemObject& data) = 0;
    // Empty when the clipboard holds nothing of that type; positioned at 0.
    virtual std::unique_ptr<OBMemObject> GetData(const OBFourCharCode& type) = 0;
    virtual void Clear() = 0;
    virtual int TextLength(const std::string& text) const { return static_cast<int>(text.size()); }
};

class OBClipboard {
public:
    OBClipboard() = delete;

    static bool HasData(const OBFourCharCode& type);
    static std::unique_ptr<OBMemObject> GetData(const OBFourCharCode& type);
    static void Clear();
    // The object's framed stream form, beside whatever other types the clipboard holds.
    static void SetObject(const OBFourCharCode& type, const OBStreamObject& object);
    // The bytes without a terminator, as plain text.
    static void SetText(const std::string& text);
    // The plain text the clipboard holds; empty when it holds none.
    static std::string GetText();

private:
    static OBClipboardImp& Imp();
};
