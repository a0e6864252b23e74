// One event of a window or control: the handler bound to it, if any. Raising an event without a handler
// answers the result type's default (false for the events that ask whether they were handled).
#pragma once

#include <functional>
#include <utility>

template <typename Signature>
class RBEvent;

template <typename Result, typename... Args>
class RBEvent<Result(Args...)> {
public:
    RBEvent& operator=(std::function<Result(Args...)> handler)
    {
        mHandler = std::move(handler);
        return *this;
    }

    Result operator()(Args... args) const
    {
        if (mHandler)
            return mHandler(std::forward<Args>(args)...);
        return Result();
    }

private:
    std::function<Result(Args...)> mHandler;
};
