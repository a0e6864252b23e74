/*
 * Keeps a set of handlers for each message name and calls those filed under a message's name.
 * SetDispatcher ties the two sides together, and both destructors undo that tie.
 */
#include "Core/Common/base/OBMessageDispatcher.h"

OBMessageDispatcher::~OBMessageDispatcher()
{
    for (const auto& [name, handlers] : mHandlers)
        for (OBMessageHandler* handler : handlers)
            if (handler->mDispatcher == this)
                handler->mDispatcher = nullptr;
}

void OBMessageDispatcher::Dispatch(OBMessage& message)
{
    const auto entry = mHandlers.find(message.GetName());
    if (entry == mHandlers.end())
        return;
    // A copy, so a handler that binds or unbinds during Handle does not disturb this loop.
    const std::set<OBMessageHandler*> handlers = entry->second;
    for (OBMessageHandler* handler : handlers)
        handler->Handle(message);
}

void OBMessageDispatcher::AddHandler(OBMessageHandler* handler)
{
    if (!handler)
        return;
    for (const std::string& name : handler->GetNames())
        mHandlers[name].insert(handler);
}

void OBMessageDispatcher::RemoveHandler(OBMessageHandler* handler)
{
    // Goes through every name instead of asking GetNames, which during the handler's destruction
    // would no longer reach a subclass's override.
    for (auto& [name, handlers] : mHandlers)
        handlers.erase(handler);
}

OBMessageHandler::~OBMessageHandler()
{
    if (mDispatcher)
        mDispatcher->RemoveHandler(this);
}

void OBMessageHandler::SetDispatcher(OBMessageDispatcher* dispatcher)
{
    if (dispatcher == mDispatcher)
        return;
    if (mDispatcher)
        mDispatcher->RemoveHandler(this);
    mDispatcher = dispatcher;
    if (mDispatcher)
        mDispatcher->AddHandler(this);
}
