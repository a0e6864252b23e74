// What holds controls by name: a window's content or a container control. It owns its controls, finds them
// by name (and index, for a control array) and keeps their locked edges when its content changes size.
#pragma once

#include "platform/rbframework/Control.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;
class Window;

class ControlHost {
public:
    virtual ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // Makes a control of class T under `name`, placed in this host's content.
    template <typename T, typename... Args>
    T& Add(std::string name, Args&&... args)
    {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name), -1);
    }
    // A member of the control array `name`, made at design time with its own settings.
    template <typename T, typename... Args>
    T& AddMember(std::string name, int index, Args&&... args)
    {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name), index);
    }
    // A new member of the array `name`, with the next free index and member 0's settings. Throws
    // RuntimeException when the array has no member 0 of class T.
    template <typename T>
    T& NewMember(const std::string& name)
    {
        const Control& model = MemberZero(name, [](const Control& control) { return dynamic_cast<const T*>(&control) != nullptr; });
        T& member = Adopt(std::make_unique<T>(), name, NextIndex(name));
        member.CopySettingsFrom(model);
        return member;
    }

    // The control under `name` (with `index` in a control array), or null.
    Control* Find(std::string_view name, int index = -1) const;
    template <typename T>
    T* Find(std::string_view name, int index = -1) const
    {
        return dynamic_cast<T*>(Find(name, index));
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return mControls; }
    // Every member of a control array, by index.
    std::vector<Control*> Members(std::string_view name) const;

    int ContentWidth() const;
    int ContentHeight() const;
    // The window this host is in, or is.
    virtual ::Window* OwnerWindow() const = 0;
    // Where its controls are placed.
    QWidget* Content() const { return mContent; }

protected:
    // Controls are placed in `content`, which the host's owner keeps.
    explicit ControlHost(QWidget* content);
    // Moves and sizes the locked controls by how much the content changed since the last time.
    void ContentResized();
    // Ends every control; owners call it before their content widget goes.
    void RemoveAll();

private:
    template <typename T>
    T& Adopt(std::unique_ptr<T> control, std::string name, int index)
    {
        T& adopted = *control;
        Place(std::move(control), std::move(name), index);
        return adopted;
    }
    void Place(std::unique_ptr<Control> control, std::string name, int index);
    const Control& MemberZero(const std::string& name, bool (*isOfClass)(const Control&)) const;
    int NextIndex(std::string_view name) const;

    QWidget* mContent;
    std::vector<std::unique_ptr<Control>> mControls;
    int mLastWidth;
    int mLastHeight;
};
