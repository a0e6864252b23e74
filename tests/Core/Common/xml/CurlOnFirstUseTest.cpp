/*
 * Checks that the XML code can read documents without loading the real curl library, which comes
 * in when one of its functions is first called. The test finds the curl functions already visible
 * in the process and notes which object they come from. It parses documents, confirms that no
 * second object of the same file name has appeared, then calls a function and expects one. Last,
 * it passes variadic calls through and reads a value back.
 */
#include "Core/Common/xml/OBXMLFactory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Matches the layout of curl's own string list, text first and then the next entry, so the result
// can be read without curl's headers.
struct TextList {
    char* text;
    TextList* next;
};

// The paths of the loaded objects whose file is named as the given one.
std::vector<std::string> LoadedAs(const std::string& fileName)
{
    struct Search {
        std::string fileName;
        std::vector<std::string> found;
    } search{fileName, {}};
    // The callback must convert to a plain function pointer, so it cannot capture; the search
    // travels through the data pointer instead. Returning 0 keeps the iteration going over the
    // remaining objects.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            if (std::filesystem::path(info->dlpi_name).filename() == search->fileName)
                search->found.emplace_back(info->dlpi_name);
            return 0;
        },
        &search);
    return search.found;
}

TEST(CurlOnFirstUse, ReadingXMLLoadsNoNetworkLibraryUntilOneOfItsFunctionsIsCalled)
{
    void* const append = dlsym(RTLD_DEFAULT, "curl_slist_append");
    void* const freeAll = dlsym(RTLD_DEFAULT, "curl_slist_free_all");
    // Finds the object that holds the function, and with it the file name to look for among the
    // loaded objects.
    Dl_info standIn{};
    if (append == nullptr || freeAll == nullptr || dladdr(append, &standIn) == 0)
        GTEST_SKIP() << "the XML library links no network library";
    const std::string fileName = std::filesystem::path(standIn.dli_fname).filename();

    // The second and third documents name outside resources over HTTP, where a parser might reach
    // for the network.
    const char* const documents[] = {
        "<Script><Paragraph>INT. HOUSE</Paragraph></Script>",
        "<!DOCTYPE Script SYSTEM \"http://127.0.0.1:9/script.dtd\"><Script/>",
        "<!DOCTYPE Script [<!ENTITY far SYSTEM \"http://127.0.0.1:9/far.xml\">]><Script>&far;</Script>",
    };
    // The results are dropped: what counts is what parsing loads, not whether it succeeds.
    for (const char* document : documents)
        static_cast<void>(OBXMLFactory::Instance()->CreateParsed(document));
    EXPECT_EQ(LoadedAs(fileName), std::vector<std::string>{standIn.dli_fname});

    // The first call to one of the functions, and the one that must bring the library in.
    auto* const list = reinterpret_cast<TextList* (*)(TextList*, const char*)>(append)(nullptr, "kept");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->text, "kept");
    EXPECT_EQ(list->next, nullptr);
    reinterpret_cast<void (*)(TextList*)>(freeAll)(list);
    const std::vector<std::string> loaded = LoadedAs(fileName);
    // Same file name, two objects: the one found at the start and the one loaded by the call. The
    // second must come from another path.
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_NE(loaded[1], standIn.dli_fname);

    // The two variadic calls reach it with their last argument as each option's type: a long, an offset, a pointer.
    using Variadic = int (*)(void*, int, ...);
    const auto setOption = reinterpret_cast<Variadic>(dlsym(RTLD_DEFAULT, "curl_easy_setopt"));
    const auto getInfo = reinterpret_cast<Variadic>(dlsym(RTLD_DEFAULT, "curl_easy_getinfo"));
    void* const handle = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "curl_easy_init"))();
    ASSERT_NE(handle, nullptr);
    constexpr int kMostRedirections = 68;
    constexpr int kResumeFrom = 30116;
    constexpr int kPrivateOption = 10103;
    constexpr int kPrivateInfo = 0x100000 + 21;
    int kept = 0;
    // Variadic arguments are not converted to the option's type, so the suffixes matter: L passes
    // a long and LL a 64-bit offset.
    EXPECT_EQ(setOption(handle, kMostRedirections, 3L), 0);
    EXPECT_EQ(setOption(handle, kResumeFrom, 5LL), 0);
    EXPECT_EQ(setOption(handle, kPrivateOption, &kept), 0);
    void* given = nullptr;
    // Gives back the pointer stored above, which shows that the handle and the last argument
    // passed through unharmed in both directions.
    EXPECT_EQ(getInfo(handle, kPrivateInfo, &given), 0);
    EXPECT_EQ(given, &kept);
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "curl_easy_cleanup"))(handle);
}

} // namespace
