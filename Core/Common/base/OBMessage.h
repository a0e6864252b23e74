// Named events handed to observers and message handlers; subclasses carry data of their own.
#pragma once

#include <string>
#include <utility>

class OBMessage {
public:
    virtual ~OBMessage() = default;
    virtual std::string GetName() const = 0;
};

// A message that is nothing but its name.
class OBGenericMessage : public OBMessage {
public:
    explicit OBGenericMessage(std::string name) : mName(std::move(name)) {}
    std::string GetName() const override { return mName; }

private:
    std::string mName;
};
