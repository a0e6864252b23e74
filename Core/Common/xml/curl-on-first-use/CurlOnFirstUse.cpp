// The network library's functions that the XML library calls, under the network library's own name. The first call
// that needs the real library loads it and hands the call on; until then, only the XML library's start and end of
// the network library are asked for, and they are counted here and replayed when the real library loads. A call
// that finds no real library fails as the real one fails when it cannot start.
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <mutex>

#define CURL_ON_FIRST_USE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Code = int;
constexpr Code kDone = 0;
constexpr Code kCouldNotStart = 2;  // of the easy and global calls
constexpr Code kNoHandle = 1;       // of the multi calls

// Option numbers tell the type of their value: a long below, a pointer from, a 64-bit offset from.
constexpr int kFirstPointerOption = 10000;
constexpr int kFirstOffsetOption = 30000;
constexpr int kFirstBlobOption = 40000;

std::mutex gStartsMutex;
long gStartFlags = 0;
int gStarts = 0;
bool gLoaded = false;

void* Load()
{
    const std::lock_guard lock(gStartsMutex);
    void* const library = dlopen(OMBREL_XML_NETWORK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    gLoaded = true;
    if (library == nullptr)
        return nullptr;
    if (auto* start = reinterpret_cast<Code (*)(long)>(dlsym(library, "curl_global_init")))
        for (int count = 0; count < gStarts; ++count)
            start(gStartFlags);
    return library;
}

void* RealLibrary()
{
    static void* const library = Load();
    return library;
}

template <std::size_t N>
struct Name {
    char text[N];
    constexpr Name(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <class Function>
Function* Find(const char* name)
{
    void* const library = RealLibrary();
    return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

template <Name name, class Result, class... Arguments>
Result Forward(Result failed, Arguments... arguments)
{
    static auto* const real = Find<Result(Arguments...)>(name.text);
    return real != nullptr ? real(arguments...) : failed;
}

template <Name name, class... Arguments>
void ForwardVoid(Arguments... arguments)
{
    static auto* const real = Find<void(Arguments...)>(name.text);
    if (real != nullptr)
        real(arguments...);
}

// The library's two variadic calls are handed on as variadic calls, with their one last argument.
template <Name name, class Value>
Code ForwardVariadic(void* handle, int what, Value value)
{
    static auto* const real = Find<Code(void*, int, ...)>(name.text);
    return real != nullptr ? real(handle, what, value) : kCouldNotStart;
}

// An option's value, read as the type the option gives it.
Code SetOption(void* handle, int option, va_list value)
{
    constexpr Name kSet = "curl_easy_setopt";
    if (option < kFirstPointerOption)
        return ForwardVariadic<kSet>(handle, option, va_arg(value, long));
    if (option >= kFirstOffsetOption && option < kFirstBlobOption)
        return ForwardVariadic<kSet>(handle, option, va_arg(value, long long));
    return ForwardVariadic<kSet>(handle, option, va_arg(value, void*));
}

} // namespace

CURL_ON_FIRST_USE_EXPORT Code curl_global_init(long flags)
{
    {
        const std::lock_guard lock(gStartsMutex);
        if (!gLoaded) {
            gStartFlags = flags;
            ++gStarts;
            return kDone;
        }
    }
    return Forward<"curl_global_init">(kCouldNotStart, flags);
}

CURL_ON_FIRST_USE_EXPORT void curl_global_cleanup()
{
    {
        const std::lock_guard lock(gStartsMutex);
        if (!gLoaded) {
            gStarts = std::max(gStarts - 1, 0);
            return;
        }
    }
    ForwardVoid<"curl_global_cleanup">();
}

CURL_ON_FIRST_USE_EXPORT void* curl_easy_init()
{
    return Forward<"curl_easy_init">(static_cast<void*>(nullptr));
}

CURL_ON_FIRST_USE_EXPORT void curl_easy_cleanup(void* handle)
{
    ForwardVoid<"curl_easy_cleanup">(handle);
}

CURL_ON_FIRST_USE_EXPORT Code curl_easy_setopt(void* handle, int option, ...)
{
    va_list value;
    va_start(value, option);
    const Code result = SetOption(handle, option, value);
    va_end(value);
    return result;
}

// Every item's value is a pointer to where the answer goes.
CURL_ON_FIRST_USE_EXPORT Code curl_easy_getinfo(void* handle, int item, ...)
{
    va_list value;
    va_start(value, item);
    const Code result = ForwardVariadic<"curl_easy_getinfo">(handle, item, va_arg(value, void*));
    va_end(value);
    return result;
}

CURL_ON_FIRST_USE_EXPORT void* curl_multi_init()
{
    return Forward<"curl_multi_init">(static_cast<void*>(nullptr));
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_cleanup(void* multi)
{
    return Forward<"curl_multi_cleanup">(kNoHandle, multi);
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_add_handle(void* multi, void* handle)
{
    return Forward<"curl_multi_add_handle">(kNoHandle, multi, handle);
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_remove_handle(void* multi, void* handle)
{
    return Forward<"curl_multi_remove_handle">(kNoHandle, multi, handle);
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_perform(void* multi, int* running)
{
    *running = 0;
    return Forward<"curl_multi_perform">(kNoHandle, multi, running);
}

CURL_ON_FIRST_USE_EXPORT void* curl_multi_info_read(void* multi, int* waiting)
{
    *waiting = 0;
    return Forward<"curl_multi_info_read">(static_cast<void*>(nullptr), multi, waiting);
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_fdset(void* multi, void* reading, void* writing, void* failing, int* highest)
{
    *highest = -1;
    return Forward<"curl_multi_fdset">(kNoHandle, multi, reading, writing, failing, highest);
}

CURL_ON_FIRST_USE_EXPORT Code curl_multi_timeout(void* multi, long* milliseconds)
{
    *milliseconds = -1;
    return Forward<"curl_multi_timeout">(kNoHandle, multi, milliseconds);
}

CURL_ON_FIRST_USE_EXPORT void* curl_slist_append(void* list, const char* text)
{
    return Forward<"curl_slist_append">(static_cast<void*>(nullptr), list, text);
}

CURL_ON_FIRST_USE_EXPORT void curl_slist_free_all(void* list)
{
    ForwardVoid<"curl_slist_free_all">(list);
}
