// Base of the process-wide services with a platform half: one instance per service,
// installed by the platform layer before main runs and deleted at exit.
#pragma once

#include "Core/Common/base/OBException.h"

#include <cstdlib>
#include <utility>

// T is the abstract service and derives from OBAbstractSingleton<T>; constructing the
// platform subclass installs it. Invariant: Instance() is null or the one live object.
template <class T>
class OBAbstractSingleton {
public:
    OBAbstractSingleton(const OBAbstractSingleton&) = delete;
    OBAbstractSingleton& operator=(const OBAbstractSingleton&) = delete;

    // The installed service, or null before installation and after exit.
    static T* Instance() { return static_cast<T*>(sInstance); }

protected:
    // Throws OBAssert when an instance is already installed: a service is never replaced
    // behind its users' backs (tests delete the old one first).
    OBAbstractSingleton()
    {
        OB_ASSERT(sInstance == nullptr, "Core/Common/OBAbstractSingleton");
        RegisterExitHandler();
        sInstance = this;
    }

    // An instance deleted before exit leaves no dangling pointer for the exit handler.
    // A service may fail while it shuts down (writing preferences, say); at exit that
    // failure is dropped rather than ending the process abnormally.
    virtual ~OBAbstractSingleton() noexcept(false)
    {
        if (sInstance == this)
            sInstance = nullptr;
    }

private:
    template <class>
    friend class StSingletonSetAside;

    static void RegisterExitHandler()
    {
        // Once per service, so that repeated installations in tests do not pile up handlers.
        [[maybe_unused]] static const bool registered = [] {
            OB_ASSERT(std::atexit(&DeleteInstance) == 0, "Core/Common/OBAbstractSingleton");
            return true;
        }();
    }

    // The pointer reads null before deletion starts, so a service shutting down
    // never reaches itself half destroyed.
    static void DeleteInstance() noexcept
    {
        try {
            delete std::exchange(sInstance, nullptr);
        } catch (...) {
        }
    }

    inline static OBAbstractSingleton* sInstance = nullptr;
};

// Sets T's installed service aside while it lives, so that a test can install its own or none; at its end
// whatever was installed meanwhile is deleted and the service set aside comes back.
template <class T>
class StSingletonSetAside {
public:
    StSingletonSetAside() : mSetAside(std::exchange(OBAbstractSingleton<T>::sInstance, nullptr)) {}
    ~StSingletonSetAside()
    {
        delete T::Instance();
        OBAbstractSingleton<T>::sInstance = mSetAside;
    }
    StSingletonSetAside(const StSingletonSetAside&) = delete;
    StSingletonSetAside& operator=(const StSingletonSetAside&) = delete;

private:
    OBAbstractSingleton<T>* mSetAside;
};
