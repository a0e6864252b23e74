// A local hub of named messages: each message raised goes to the handlers bound for its name.
// Either side may be destroyed first; each clears the other's reference to it.
#pragma once

#include "Core/Common/base/OBMessage.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class OBMessageHandler;

class OBMessageDispatcher {
public:
    OBMessageDispatcher() = default;
    OBMessageDispatcher(const OBMessageDispatcher&) = delete;
    OBMessageDispatcher& operator=(const OBMessageDispatcher&) = delete;
    virtual ~OBMessageDispatcher();

    // Handlers bound or unbound while it runs take effect from the next dispatch; a name
    // nobody handles is ignored.
    void Dispatch(OBMessage& message);
    // A null handler, or one already bound, changes nothing.
    void AddHandler(OBMessageHandler* handler);
    void RemoveHandler(OBMessageHandler* handler);

private:
    std::map<std::string, std::set<OBMessageHandler*>> mHandlers;
};

class OBMessageHandler {
public:
    OBMessageHandler() = default;
    explicit OBMessageHandler(std::vector<std::string> names) : mNames(std::move(names)) {}
    OBMessageHandler(const OBMessageHandler&) = delete;
    OBMessageHandler& operator=(const OBMessageHandler&) = delete;
    virtual ~OBMessageHandler();

    virtual std::vector<std::string> GetNames() const { return mNames; }
    virtual void Handle(OBMessage& message) = 0;

    // Leaves the current dispatcher, if another, for this one.
    void SetDispatcher(OBMessageDispatcher* dispatcher);
    OBMessageDispatcher* GetDispatcher() const { return mDispatcher; }

protected:
    std::vector<std::string> mNames;

private:
    friend class OBMessageDispatcher;
    OBMessageDispatcher* mDispatcher = nullptr;
};
