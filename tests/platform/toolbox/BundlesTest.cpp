/*
 * Builds a small bundle in a temporary folder and checks which files
 * CFBundleCopyResourceURLsOfType lists for a type, and in what order.
 */
#include "platform/toolbox/Bundles.h"

#include "platform/toolbox/CoreFoundation.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The names of the files listed, in the order given.
std::vector<std::string> Names(CFArrayRef urls)
{
    std::vector<std::string> names;
    for (CFIndex index = 0; index < CFArrayGetCount(urls); ++index)
        names.push_back(std::filesystem::path(CFURLGetFileSystemPath(
                                                  static_cast<CFURLRef>(CFArrayGetValueAtIndex(urls, index))))
                            .filename()
                            .string());
    // Releases the array it was handed, so the result of a Copy call can be passed straight in.
    // The names are strings of their own by then.
    CFRelease(urls);
    return names;
}

} // namespace

TEST(Bundles, ResourcesOfATypeAreTheFilesEndingInItsExtensionInAnyCase)
{
    const TemporaryFolder folder;
    // Gives the folder an identifier to be opened by as a bundle.
    folder.Write("Info.json", R"({"CFBundleIdentifier": "test.resources"})");
    // Only the first two match: "json" has no extension, "d.json.bak" ends in another one, and
    // "e.json" is a folder, made to hold inside.json. A.JSON is written second but listed first,
    // so the order is not that of writing.
    for (const char* name : {"b.json", "A.JSON", "c.txt", "d.json.bak", "json", "e.json/inside.json"})
        folder.Write(std::string("Layouts/") + name, "{}");
    const CFStringRef path = CFStringCreateWithCString(nullptr, folder.Path().c_str(), kCFStringEncodingUTF8);
    const CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, true);
    const CFBundleRef bundle = CFBundleCreate(nullptr, url);
    ASSERT_NE(bundle, nullptr);

    EXPECT_EQ(Names(CFBundleCopyResourceURLsOfType(bundle, CFSTR("json"), CFSTR("Layouts"))),
              (std::vector<std::string>{"A.JSON", "b.json"}));
    // No type is every file, and folders are none.
    EXPECT_EQ(Names(CFBundleCopyResourceURLsOfType(bundle, CFSTR(""), CFSTR("Layouts"))),
              (std::vector<std::string>{"A.JSON", "b.json", "c.txt", "d.json.bak", "json"}));

    CFBundleRelease(bundle);
    CFRelease(url);
    CFRelease(path);
}
