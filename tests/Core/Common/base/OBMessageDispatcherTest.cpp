/*
 * Binds handlers to dispatchers and raises named messages to see who hears them. A handler lists
 * its names at construction and joins through SetDispatcher, which also takes it out of its former
 * dispatcher. The two sides unlink from each other on destruction, so either may be destroyed
 * first.
 */
#include "Core/Common/base/OBMessageDispatcher.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the names in order of arrival, so tests can check both which messages came and how often.
struct CountingHandler : OBMessageHandler {
    CountingHandler() : OBMessageHandler({"Edit Modified", "Edit Lose Focus"}) {}
    void Handle(OBMessage& message) override { heard.push_back(message.GetName()); }
    std::vector<std::string> heard;
};

void Raise(OBMessageDispatcher& dispatcher, const std::string& name)
{
    OBGenericMessage message(name);
    dispatcher.Dispatch(message);
}

TEST(OBMessageDispatcherTest, HandlerHearsOnlyItsNamesOnce)
{
    OBMessageDispatcher dispatcher;
    CountingHandler handler;
    handler.SetDispatcher(&dispatcher);
    // Binding again, adding the bound handler directly and adding null must all leave a single
    // registration.
    handler.SetDispatcher(&dispatcher);
    dispatcher.AddHandler(&handler);
    dispatcher.AddHandler(nullptr);
    for (const char* name : {"Edit Modified", "Edit Lose Focus", "Edit Escape Key Pressed"})
        Raise(dispatcher, name);
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"Edit Modified", "Edit Lose Focus"}));
}

TEST(OBMessageDispatcherTest, RebindingLeavesFirstDispatcher)
{
    OBMessageDispatcher first, second;
    CountingHandler handler;
    handler.SetDispatcher(&first);
    handler.SetDispatcher(&second);
    Raise(first, "Edit Modified");
    EXPECT_TRUE(handler.heard.empty());
    Raise(second, "Edit Modified");
    EXPECT_EQ(handler.heard.size(), 1u);
}

TEST(OBMessageDispatcherTest, EitherSideMayGoFirst)
{
    auto handler = std::make_unique<CountingHandler>();
    {
        OBMessageDispatcher dispatcher;
        handler->SetDispatcher(&dispatcher);
    }
    // The dispatcher cleared the handler's pointer as it went, so destroying the handler next does
    // not reach back to it.
    EXPECT_EQ(handler->GetDispatcher(), nullptr);
    handler.reset();

    OBMessageDispatcher dispatcher;
    {
        CountingHandler bound;
        bound.SetDispatcher(&dispatcher);
    }
    // The bound handler is gone, so this dispatch must not call it.
    Raise(dispatcher, "Edit Modified");
}

TEST(OBMessageDispatcherTest, HandlerAddedDuringDispatchWaitsForNext)
{
    OBMessageDispatcher dispatcher;
    CountingHandler late;
    // Binds another handler to the same dispatcher from inside a delivery, which changes the list
    // while it is being walked.
    struct Binder : CountingHandler {
        void Handle(OBMessage& message) override
        {
            CountingHandler::Handle(message);
            other->SetDispatcher(GetDispatcher());
        }
        CountingHandler* other = nullptr;
    } binder;
    binder.other = &late;
    binder.SetDispatcher(&dispatcher);
    Raise(dispatcher, "Edit Modified");
    // The late handler misses the message that brought it in and hears the second one.
    EXPECT_TRUE(late.heard.empty());
    Raise(dispatcher, "Edit Modified");
    EXPECT_EQ(late.heard.size(), 1u);
}

} // namespace
