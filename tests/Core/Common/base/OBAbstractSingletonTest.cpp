#include "Core/Common/base/OBAbstractSingleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

class Service : public OBAbstractSingleton<Service> {
public:
    virtual int Answer() const = 0;
};

class PlatformService : public Service {
public:
    explicit PlatformService(int answer)
        : mAnswer(answer)
    {
    }
    ~PlatformService() override { std::fputs("service deleted\n", stderr); }
    int Answer() const override { return mAnswer; }

private:
    int mAnswer;
};

// Installed only in the exit test's child process, so its exit handler is registered there.
class ExitService : public OBAbstractSingleton<ExitService> {
public:
    ~ExitService() override { std::fputs("exit service deleted\n", stderr); }
};

class FragileService : public OBAbstractSingleton<FragileService> {
public:
    ~FragileService() noexcept(false) override
    {
        std::fputs("fragile service deleted\n", stderr);
        throw std::runtime_error("failure while shutting down");
    }
};

} // namespace

TEST(OBAbstractSingleton, InstalledServiceIsReachableUntilDeleted)
{
    ASSERT_EQ(Service::Instance(), nullptr);
    auto* service = new PlatformService(42);
    ASSERT_EQ(Service::Instance(), service);
    EXPECT_EQ(Service::Instance()->Answer(), 42);

    delete service;
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(OBAbstractSingleton, SecondInstallationIsRefused)
{
    auto* first = new PlatformService(1);
    EXPECT_THROW(PlatformService second(2), OBAssert);
    EXPECT_EQ(Service::Instance(), first);
    delete first;
}

TEST(OBAbstractSingletonDeathTest, ExitDeletesEachInstanceOnceEvenWhenOneThrows)
{
    // Handlers run in reverse order: the fragile service goes first, and its exception
    // must neither escape nor stop the other deletion; the check registered first runs last.
    EXPECT_EXIT(
        {
            std::atexit([] {
                const bool cleared = ExitService::Instance() == nullptr && FragileService::Instance() == nullptr;
                std::fputs(cleared ? "pointers cleared\n" : "pointers left\n", stderr);
            });
            new ExitService;
            new FragileService;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^fragile service deleted\nexit service deleted\npointers cleared\n$");
}
