// Replays the inputs kept for one reader harness: accepted ones must still be accepted,
// refused ones refused, and no input may trip a sanitizer.
#include "fuzz/OmbrelFuzz.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A fuzzing run starts from the kept inputs and mutates them again and again, so one large input slows the whole run;
// large inputs belong in a benchmark.
constexpr std::size_t kLargestKeptInput = 64 * 1024;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplayFolder(const char* folder, bool expectAccepted)
{
    const auto path = std::filesystem::path(TestPaths::DataFolder()) / "fuzz" / OMBREL_FUZZ_NAME / folder;
    if (!std::filesystem::exists(path))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        const auto bytes = ReadAll(entry.path());
        EXPECT_LE(bytes.size(), kLargestKeptInput) << entry.path();
        EXPECT_EQ(OmbrelFuzzRead(bytes.data(), bytes.size()), expectAccepted) << entry.path();
    }
}

} // namespace

TEST(FuzzReplay, KeptAcceptedInputsAreAccepted)
{
    ReplayFolder("pass", true);
}

TEST(FuzzReplay, KeptRefusedInputsAreRefused)
{
    ReplayFolder("fail", false);
}
