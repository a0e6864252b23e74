/*
 * Builds a tree of panes from JSON descriptions. A shared table maps class codes to creator
 * functions; for each description a creator is looked up, reads what it needs from the stream, and
 * the new pane goes to its parent view before its own children are built. A class must be
 * registered before a description names it. Bad input throws, and nothing here takes back the
 * panes added by then.
 */
#include "platform/URegistrar.h"

#include "Core/Common/OBException.h"
#include "Core/Common/OBFourCharCode.h"
#include "platform/LView.h"
#include "platform/LayoutPanes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Deeper nesting than any window needs is refused rather than followed.
constexpr int kDeepestNesting = 16;

ClassIDT ClassOf(const QJsonValue& value)
{
    const std::string text = value.toString().toStdString();
    // The size is in UTF-8 bytes, so an accented letter counts as two. A missing or non-string
    // class gives empty text and is refused here too.
    if (text.size() != 4)
        throw OBException("A pane's class is not four characters: " + text, -1);
    return OBFourCharCode(text).GetCode();
}

Drawing::Rect RequireFrame(const LStream& stream)
{
    const auto frame = stream.ReadFrame();
    if (!frame)
        throw OBException("A pane's frame is malformed", -1);
    return *frame;
}

void AddPanes(const QJsonArray& panes, LView& view, int depth)
{
    // The outermost list has depth 0, so lists down to depth 16 pass. A view in a list at depth 16
    // is refused even when it holds no panes.
    if (depth > kDeepestNesting)
        throw OBException("Panes are nested too deeply", -1);
    for (const QJsonValue& value : panes) {
        const QJsonObject description = value.toObject();
        LStream stream(description);
        LPane* pane = view.AddSubPane(URegistrar::CreateObject(ClassOf(description["class"]), stream));
        // Only views are descended into; a "panes" list on another kind of pane is ignored.
        if (auto* subView = dynamic_cast<LView*>(pane))
            AddPanes(description["panes"].toArray(), *subView, depth + 1);
    }
}

} // namespace

PaneIDT LStream::ReadPaneID() const
{
    return mDescription["id"].toInt();
}

std::optional<Drawing::Rect> LStream::ReadFrame() const
{
    const QJsonArray frame = mDescription["frame"].toArray();
    if (frame.size() != 4)
        return std::nullopt;
    for (const QJsonValue& number : frame) {
        // Without this check toInt would quietly turn a string into 0.
        if (!number.isDouble())
            return std::nullopt;
    }
    const int left = frame[0].toInt();
    const int top = frame[1].toInt();
    const int width = frame[2].toInt();
    const int height = frame[3].toInt();
    if (width < 0 || height < 0)
        return std::nullopt;
    // The frame comes as left, top, width, height: [10, 20, 100, 50] becomes top 20, left 10,
    // bottom 70, right 110.
    return Drawing::Rect{top, left, top + height, left + width};
}

std::string LStream::ReadString(const char* key) const
{
    return mDescription[key].toString().toStdString();
}

std::map<ClassIDT, ClassCreatorFunc>& URegistrar::Table()
{
    // Made on first use, so classes can register during static initialization in whatever order
    // the files run.
    static std::map<ClassIDT, ClassCreatorFunc> table;
    return table;
}

void URegistrar::RegisterClass(ClassIDT id, ClassCreatorFunc creator)
{
    // A second registration of the same id replaces the first.
    Table()[id] = creator;
}

ClassCreatorFunc URegistrar::FindCreator(ClassIDT id)
{
    // Looking up with find, not [], keeps unknown ids out of the table.
    const auto found = Table().find(id);
    return found == Table().end() ? nullptr : found->second;
}

std::vector<ClassIDT> URegistrar::GetRegisteredClasses()
{
    std::vector<ClassIDT> ids;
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

std::unique_ptr<LPane> CreatePaneFromStream(LStream& stream)
{
    return std::make_unique<LPane>(RequireFrame(stream), stream.ReadPaneID());
}

std::unique_ptr<LPane> CreateViewFromStream(LStream& stream)
{
    return std::make_unique<LView>(RequireFrame(stream), stream.ReadPaneID());
}

void ReanimatePanes(const QJsonArray& panes, LView& view)
{
    AddPanes(panes, view, 0);
}
