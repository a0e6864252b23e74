/*
 * Builds pane trees from JSON descriptions by way of two tables that map four-character class
 * codes to creator functions, one for panes and one for attachments. MakePane and AddPanes call
 * each other to follow the nesting, and LStream gives each creator typed access to its own
 * description. Classes must be registered before a description naming them is read, since an
 * unknown code throws. The panes made are gathered in a list, so that FinishCreate can wait until
 * the tree stands.
 */
#include "platform/framework/URegistrar.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBFourCharCode.h"
#include "platform/framework/LAttachment.h"
#include "platform/framework/LView.h"
#include "platform/framework/LayoutPanes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Deeper nesting than any window needs is refused rather than followed.
constexpr int kDeepestNesting = 16;

// A number is taken as it is, though one with a fraction, such as 1.5, gives 0. Text counts only
// when it is four bytes long in UTF-8, so "abc" gives `absent`.
SInt32 CodeOf(const QJsonValue& value, SInt32 absent)
{
    if (value.isDouble())
        return value.toInt();
    const std::string text = value.toString().toStdString();
    return text.size() == 4 ? static_cast<SInt32>(OBFourCharCode(text).GetCode()) : absent;
}

ClassIDT ClassOf(const QJsonValue& value)
{
    // A class has to be text: a number reads as an empty string here and throws, unlike in CodeOf.
    const std::string text = value.toString().toStdString();
    if (text.size() != 4)
        throw OBException("A pane's class is not four characters: " + text, -1);
    return OBFourCharCode(text).GetCode();
}

void AddPanes(const QJsonArray& panes, LView& view, int depth, std::vector<LPane*>& made);

std::unique_ptr<LPane> MakePane(const QJsonObject& description, int depth, std::vector<LPane*>& made)
{
    LStream stream(description);
    std::unique_ptr<LPane> pane = URegistrar::CreateObject(ClassOf(description["class"]), stream);
    pane->SetFrameBinding(stream.ReadBinding());
    for (const QJsonValue& attachment : description["attachments"].toArray()) {
        const QJsonObject attachmentDescription = attachment.toObject();
        LStream attachmentStream(attachmentDescription);
        pane->AdoptAttachment(URegistrar::CreateAttachment(ClassOf(attachmentDescription["class"]), attachmentStream));
    }
    // Listed before its nested panes are made, so a view comes ahead of its contents. The list
    // does not own the panes; its pointers hold only while the tree lives.
    made.push_back(pane.get());
    if (auto* view = dynamic_cast<LView*>(pane.get()))
        AddPanes(description["panes"].toArray(), *view, depth + 1, made);
    return pane;
}

void AddPanes(const QJsonArray& panes, LView& view, int depth, std::vector<LPane*>& made)
{
    // Tested before the array is looked at, so a view at depth 16 is refused even when it has no
    // panes, because its own call comes with 17. A pane that is no view may stand at depth 16.
    if (depth > kDeepestNesting)
        throw OBException("Panes are nested too deeply", -1);
    // Each pane arrives with its whole subtree built, so nested panes are created before their
    // outer view has joined its own superview.
    for (const QJsonValue& value : panes)
        view.AddSubPane(MakePane(value.toObject(), depth, made));
}

} // namespace

PaneIDT LStream::ReadPaneID() const
{
    return ReadCode("id");
}

SInt32 LStream::ReadCode(const char* key, SInt32 absent) const
{
    return CodeOf(mDescription[key], absent);
}

std::vector<SInt32> LStream::ReadCodes(const char* key) const
{
    std::vector<SInt32> codes;
    // An entry that cannot be read becomes 0 instead of being dropped, so the later codes keep
    // their positions.
    for (const QJsonValue& value : mDescription[key].toArray())
        codes.push_back(CodeOf(value, 0));
    return codes;
}


SBooleanRect LStream::ReadBinding() const
{
    const QJsonArray edges = mDescription["bindings"].toArray();
    if (edges.size() != 4)
        return {};
    return {edges[0].toBool(), edges[1].toBool(), edges[2].toBool(), edges[3].toBool()};
}

std::optional<Drawing::Rect> LStream::ReadFrame() const
{
    const QJsonArray frame = mDescription["frame"].toArray();
    if (frame.size() != 4)
        return std::nullopt;
    // Checked one by one because toInt would quietly turn text or null into 0.
    for (const QJsonValue& number : frame) {
        if (!number.isDouble())
            return std::nullopt;
    }
    const int left = frame[0].toInt();
    const int top = frame[1].toInt();
    const int width = frame[2].toInt();
    const int height = frame[3].toInt();
    if (width < 0 || height < 0)
        return std::nullopt;
    // The description gives left, top, width and height, while the rectangle takes top, left,
    // bottom and right: [10, 20, 100, 50] becomes {20, 10, 70, 110}.
    return Drawing::Rect{top, left, top + height, left + width};
}

Drawing::Rect LStream::RequireFrame() const
{
    const auto frame = ReadFrame();
    if (!frame)
        throw OBException("A pane's frame is malformed", -1);
    return *frame;
}

std::string LStream::ReadString(const char* key) const
{
    return mDescription[key].toString().toStdString();
}

std::map<ClassIDT, ClassCreatorFunc>& URegistrar::Table()
{
    // Being local to the function, the table exists by the first registration, even one made
    // during static initialization.
    static std::map<ClassIDT, ClassCreatorFunc> table;
    return table;
}

void URegistrar::RegisterClass(ClassIDT id, ClassCreatorFunc creator)
{
    // A second registration under the same ID replaces the first.
    Table()[id] = creator;
}

ClassCreatorFunc URegistrar::FindCreator(ClassIDT id)
{
    const auto found = Table().find(id);
    return found == Table().end() ? nullptr : found->second;
}

std::vector<ClassIDT> URegistrar::GetRegisteredClasses()
{
    std::vector<ClassIDT> ids;
    // The map keeps its keys sorted, so the IDs come out in ascending order, not in order of
    // registration.
    for (const auto& entry : Table())
        ids.push_back(entry.first);
    return ids;
}

std::unique_ptr<LPane> URegistrar::CreateObject(ClassIDT id, LStream& stream)
{
    const ClassCreatorFunc creator = FindCreator(id);
    if (creator == nullptr)
        throw OBException("No class is registered as '" + OBFourCharCode(id).GetText() + "'", -1);
    return creator(stream);
}

std::map<ClassIDT, AttachmentCreatorFunc>& URegistrar::AttachmentTable()
{
    static std::map<ClassIDT, AttachmentCreatorFunc> table;
    return table;
}

void URegistrar::RegisterAttachmentClass(ClassIDT id, AttachmentCreatorFunc creator)
{
    AttachmentTable()[id] = creator;
}

std::unique_ptr<LAttachment> URegistrar::CreateAttachment(ClassIDT id, LStream& stream)
{
    const auto found = AttachmentTable().find(id);
    if (found == AttachmentTable().end())
        throw OBException("No attachment class is registered as '" + OBFourCharCode(id).GetText() + "'", -1);
    return found->second(stream);
}

std::unique_ptr<LPane> CreatePaneFromStream(LStream& stream)
{
    return std::make_unique<LPane>(stream.RequireFrame(), stream.ReadPaneID());
}

std::unique_ptr<LPane> CreateViewFromStream(LStream& stream)
{
    return std::make_unique<LView>(stream.RequireFrame(), stream.ReadPaneID());
}

void ReanimatePanes(const QJsonArray& panes, LView& view)
{
    std::vector<LPane*> made;
    AddPanes(panes, view, 0, made);
    FinishCreatePanes(made);
}

std::unique_ptr<LPane> ReanimatePane(const QJsonObject& description, std::vector<LPane*>& made)
{
    return MakePane(description, 0, made);
}

void FinishCreatePanes(const std::vector<LPane*>& made)
{
    // Goes in order of making, so a view is finished before the panes nested in it.
    for (LPane* pane : made)
        pane->FinishCreate();
}
