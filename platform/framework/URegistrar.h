// The framework's class registry: the four-character class identifier that a pane's layout
// description names, tied to the creator that makes the pane from that description.
#pragma once

#include "platform/drawing/DrawingTypes.h"
#include "platform/framework/LPane.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QJsonObject;

using ClassIDT = OSType;

// One pane's description in a layout, read field by field by the pane's creator.
class LStream {
public:
    explicit LStream(const QJsonObject& description) : mDescription(description) {}

    // "id", a number or four characters; 0 when absent.
    PaneIDT ReadPaneID() const;
    // A number or four characters ("TABS"); `absent` for anything else.
    SInt32 ReadCode(const char* key, SInt32 absent = 0) const;
    // Each entry of the array as ReadCode reads it; empty when absent.
    std::vector<SInt32> ReadCodes(const char* key) const;
    // "frame" as [left, top, width, height] in the super view; nothing when malformed.
    std::optional<Drawing::Rect> ReadFrame() const;
    // Throws OBException when the frame is malformed.
    Drawing::Rect RequireFrame() const;
    // Empty when absent.
    std::string ReadString(const char* key) const;
    // "bindings" as [left, top, right, bottom], each true or false; none bound when absent.
    SBooleanRect ReadBinding() const;
    // For the stand-in's own readers of whole descriptions (windows).
    const QJsonObject& GetDescription() const { return mDescription; }

private:
    const QJsonObject& mDescription;
};

using ClassCreatorFunc = std::unique_ptr<LPane> (*)(LStream& stream);
using AttachmentCreatorFunc = std::unique_ptr<LAttachment> (*)(LStream& stream);

class URegistrar {
public:
    // Registering an identifier again replaces its creator.
    static void RegisterClass(ClassIDT id, ClassCreatorFunc creator);
    // Null when the identifier is not registered.
    static ClassCreatorFunc FindCreator(ClassIDT id);
    static std::vector<ClassIDT> GetRegisteredClasses();
    // Throws OBException for an unregistered identifier; the creator's own failures pass through.
    static std::unique_ptr<LPane> CreateObject(ClassIDT id, LStream& stream);

    // Attachments that pane descriptions list under "attachments", each with its "class".
    static void RegisterAttachmentClass(ClassIDT id, AttachmentCreatorFunc creator);
    // Throws OBException for an unregistered identifier.
    static std::unique_ptr<LAttachment> CreateAttachment(ClassIDT id, LStream& stream);

private:
    static std::map<ClassIDT, ClassCreatorFunc>& Table();
    static std::map<ClassIDT, AttachmentCreatorFunc>& AttachmentTable();
};

// The creator of a class made from its description.
template <class T>
std::unique_ptr<LPane> CreateFromStream(LStream& stream)
{
    return std::make_unique<T>(stream);
}

// Creators of the framework's own panes; a malformed frame throws OBException.
std::unique_ptr<LPane> CreatePaneFromStream(LStream& stream);
std::unique_ptr<LPane> CreateViewFromStream(LStream& stream);
