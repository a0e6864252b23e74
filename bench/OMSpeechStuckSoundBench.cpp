// Play in the speech panel with a sound server that takes the connection and never answers: how long the window's
// thread is held by what Play first asks of the speech engine (whether it can be heard), and how long after it the
// engine gives up on the device and says there is none. Real time, once: the server's silence is the cost.
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Listens at <folder>/pulse/native, takes every connection and says nothing on it.
class StuckSoundServer {
public:
    explicit StuckSoundServer(const std::string& folder) : mSocket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        std::filesystem::create_directories(folder + "pulse");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder + "pulse/native";
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(mSocket, 8) != 0)
            return;
        mTaker = std::thread([this] {
            for (int taken; (taken = ::accept(mSocket, nullptr, nullptr)) >= 0;)
                mTaken.push_back(taken);
        });
    }
    ~StuckSoundServer()
    {
        ::shutdown(mSocket, SHUT_RDWR);
        ::close(mSocket);
        if (mTaker.joinable())
            mTaker.join();
        for (const int taken : mTaken)
            ::close(taken);
    }
    StuckSoundServer(const StuckSoundServer&) = delete;
    StuckSoundServer& operator=(const StuckSoundServer&) = delete;

    bool IsListening() const { return mTaker.joinable(); }

private:
    int mSocket;
    std::vector<int> mTaken;
    std::thread mTaker;
};

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void PlayWithAStuckSoundServer(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string runtime = folder.Path() + "run/";
    const StuckSoundServer server(runtime);
    if (!server.IsListening()) {
        state.SkipWithError("the stand-in sound server cannot listen");
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    for (auto _ : state) {
        const OMTextToSpeechEngineImp engine;
        const Clock::time_point asked = Clock::now();
        benchmark::DoNotOptimize(engine.IsAudible());
        const Clock::time_point answered = Clock::now();
        while (engine.IsOpening())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.counters["held_s"] = Seconds(answered - asked);
        state.counters["no_device_after_s"] = Seconds(Clock::now() - asked);
    }
}
BENCHMARK(PlayWithAStuckSoundServer)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
