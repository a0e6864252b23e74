// A numbered text shown to the user, through the platform's string-resource factory.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstdint>
#include <memory>
#include <string>

class OBStringResourceImp {
public:
    virtual ~OBStringResourceImp() = default;
    virtual std::string GetString() const = 0;
};

class OBStringResourceFactory : public OBAbstractSingleton<OBStringResourceFactory> {
public:
    // The installed factory; one that reads the numbered-string manager is installed on first
    // use when none was.
    static OBStringResourceFactory& Get();

    virtual std::unique_ptr<OBStringResourceImp> Create(std::int32_t number) = 0;
};

class OBStringResource {
public:
    explicit OBStringResource(std::int32_t number);

    // Empty when the installation has no text for the number.
    std::string GetString() const { return mImp->GetString(); }

private:
    std::shared_ptr<OBStringResourceImp> mImp;
};
