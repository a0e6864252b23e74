/*
 * Reads a bundle's JSON information once, when the bundle is made, into a dictionary, and answers
 * later calls from that, from the stored folder paths and from a library loaded on request. The
 * constructor and destructor of a bundle keep a shared list up to date, and the search by
 * identifier walks it. The main bundle is built on first need and stays for the life of the
 * program, while the others are freed when their count reaches zero. What the Copy functions
 * return is the caller's to release; what the Get functions return is borrowed.
 */
#include "platform/toolbox/Bundles.h"

#include "platform/toolbox/QtStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>

#include <memory>
#include <vector>

namespace {

const char* const kInfoFileName = "Info.json";

// The caller owns the URL; the text is needed only while making it.
CFURLRef ToURL(const QString& path, bool isDirectory)
{
    const CFStringRef text = CFStringCreateWithQString(path);
    const CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLPOSIXPathStyle, isDirectory);
    CFRelease(text);
    return url;
}

// The information file's values as owned references.
CFTypeRef ToCFValue(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? kCFBooleanTrue : kCFBooleanFalse;
    // Uses the default of six significant digits: 10.5 becomes "10.5", and 1234567 becomes
    // "1.23457e+06".
    if (value.isDouble())
        return CFStringCreateWithQString(QString::number(value.toDouble()));
    if (value.isArray()) {
        CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
        for (const QJsonValue& element : value.toArray()) {
            const CFTypeRef converted = ToCFValue(element);
            CFArrayAppendValue(array, converted);
            // The array holds a reference of its own through its callbacks, so the one from the
            // conversion is given up.
            CFRelease(converted);
        }
        return array;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // The two lists run in step: the value at an index belongs to the key at the same index.
        std::vector<const void*> keys;
        std::vector<const void*> values;
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys.push_back(CFStringCreateWithQString(it.key()));
            values.push_back(ToCFValue(it.value()));
        }
        const CFDictionaryRef dictionary = CFDictionaryCreate(kCFAllocatorDefault, keys.data(), values.data(),
                                                              static_cast<CFIndex>(keys.size()), &kCFTypeDictionaryKeyCallBacks,
                                                              &kCFTypeDictionaryValueCallBacks);
        // The dictionary has retained both sides, so the references made in the loop above are
        // dropped here.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            CFRelease(keys[i]);
            CFRelease(values[i]);
        }
        return dictionary;
    }
    // Strings arrive here, and so does a JSON null, which becomes an empty string.
    return CFStringCreateWithQString(value.toString());
}

// A static inside the function is made on first use, so the list exists before the first bundle
// enters it. It does not own the bundles.
std::vector<OpaqueCFBundle*>& KnownBundles()
{
    static std::vector<OpaqueCFBundle*> bundles;
    return bundles;
}

} // namespace

// Takes over the caller's reference to the information dictionary, which must not be null, and
// starts with a count of one that belongs to whoever made the bundle.
struct OpaqueCFBundle {
    OpaqueCFBundle(QString folder, QString resources, QString executable, CFDictionaryRef information)
        : bundleFolder(std::move(folder)), resourcesFolder(std::move(resources)), executablePath(std::move(executable)), info(information)
    {
        KnownBundles().push_back(this);
    }
    ~OpaqueCFBundle()
    {
        std::erase(KnownBundles(), this);
        CFRelease(info);
    }

    // Empty both when the key is absent and when its value is not a string, so callers need only
    // one test. A number passes, having been turned into text on reading.
    QString InfoString(const char* key) const
    {
        const void* value = CFDictionaryGetValue(info, CFStringMakeConstant(key));
        return value && CFGetTypeID(value) == CFStringGetTypeID() ? QStringFromCFString(static_cast<CFStringRef>(value)) : QString();
    }

    QString bundleFolder;
    QString resourcesFolder;
    QString executablePath;
    CFDictionaryRef info;
    int retainCount = 1;
    // Null until a load is first tried. Destroying a QLibrary does not unload the library, so
    // functions already looked up stay mapped after the bundle is gone.
    std::unique_ptr<QLibrary> library;
};

namespace {

// Null when the file cannot be opened, does not parse or holds something other than an object at
// its top. Otherwise the caller owns the result.
CFDictionaryRef ReadInfo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return nullptr;
    // The cast holds because an object always converts to a dictionary.
    return static_cast<CFDictionaryRef>(ToCFValue(document.object()));
}

// A bad or missing information file leaves the installation with an empty one, not without a bundle.
CFDictionaryRef EmptyInfo()
{
    return CFDictionaryCreate(kCFAllocatorDefault, nullptr, nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                              &kCFTypeDictionaryValueCallBacks);
}

// Only a text of exactly four characters makes a code; "abc" or an empty text gives 0.
OSType CodeOf(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() != 4)
        return 0;
    const char code[5] = {bytes[0], bytes[1], bytes[2], bytes[3], '\0'};
    return FourCC(code);
}

} // namespace

CFBundleRef CFBundleGetMainBundle()
{
    // Built once, on the first call, and never deleted.
    static OpaqueCFBundle* main = [] {
        // A program may read its bundle before it starts the toolkit, to answer its command line.
        const QString executable = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                                : QFileInfo("/proc/self/exe").canonicalFilePath();
        const QDir executableFolder(QFileInfo(executable).path());
        // The ".." is resolved in the text of the path: /opt/app/bin/prog gives /opt/app as the
        // folder and /opt/app/resources for the data.
        const QString folder = QDir::cleanPath(executableFolder.filePath(".."));
        const QString resources = QDir(folder).filePath("resources");
        CFDictionaryRef info = ReadInfo(QDir(resources).filePath(kInfoFileName));
        return new OpaqueCFBundle(folder, resources, executable, info ? info : EmptyInfo());
    }();
    return main;
}

CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier)
{
    // Called for its effect: it puts the main bundle in the list even if nobody has asked for it
    // yet.
    CFBundleGetMainBundle();
    const QString wanted = QStringFromCFString(identifier);
    // The list is in order of creation, so the earliest bundle wins when two share an identifier.
    // The result is not retained.
    for (OpaqueCFBundle* bundle : KnownBundles())
        if (bundle->InfoString("CFBundleIdentifier") == wanted)
            return bundle;
    return nullptr;
}

// Each call makes a separate bundle, even for a folder already in use. The folder itself serves as
// the resources folder, unlike the main bundle's.
CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef folder)
{
    if (!folder)
        return nullptr;
    const CFStringRef pathText = CFURLCopyFileSystemPath(folder, kCFURLPOSIXPathStyle);
    const QString path = QStringFromCFString(pathText);
    CFRelease(pathText);
    CFDictionaryRef info = ReadInfo(QDir(path).filePath(kInfoFileName));
    if (!info)
        return nullptr;
    auto* bundle = new OpaqueCFBundle(path, path, QString(), info);
    // Read through the finished bundle, which is why it was made with an empty path. "plug.so"
    // equals its own file name and is taken; "../plug.so" does not, and the bundle stays without
    // an executable.
    const QString executable = bundle->InfoString("CFBundleExecutable");
    // The executable is named inside the bundle; a name that climbs out of it is not one.
    if (!executable.isEmpty() && QFileInfo(executable).fileName() == executable)
        bundle->executablePath = QDir(path).filePath(executable);
    return bundle;
}

void CFBundleRetain(CFBundleRef bundle)
{
    if (bundle)
        ++bundle->retainCount;
}

void CFBundleRelease(CFBundleRef bundle)
{
    // The main bundle is ruled out before the count is touched, so unmatched releases cannot free
    // it.
    if (bundle && bundle != CFBundleGetMainBundle() && --bundle->retainCount == 0)
        delete bundle;
}

// Borrowed from the bundle's dictionary, so a caller that needs it beyond the bundle's life must
// retain it. Null when the value is missing or not a string.
CFStringRef CFBundleGetIdentifier(CFBundleRef bundle)
{
    const void* value = CFDictionaryGetValue(bundle->info, CFSTR("CFBundleIdentifier"));
    return value && CFGetTypeID(value) == CFStringGetTypeID() ? static_cast<CFStringRef>(value) : nullptr;
}

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key)
{
    return CFDictionaryGetValue(bundle->info, key);
}

// Either output may be null when the caller does not want it; a missing or malformed code comes
// out as 0.
void CFBundleGetPackageInfo(CFBundleRef bundle, UInt32* packageType, UInt32* packageCreator)
{
    if (packageType)
        *packageType = CodeOf(bundle->InfoString("CFBundlePackageType"));
    if (packageCreator)
        *packageCreator = CodeOf(bundle->InfoString("CFBundleSignature"));
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef name, CFStringRef type, CFStringRef subFolder)
{
    QString fileName = QStringFromCFString(name);
    // The name "icon" with the type "png" becomes "icon.png"; without a type the name is used as
    // it stands.
    if (type && CFStringGetLength(type) > 0)
        fileName += "." + QStringFromCFString(type);
    // A resource name is a name inside the resources folder, never a way out of it.
    if (fileName.isEmpty() || fileName.contains('/') || QStringFromCFString(subFolder).split('/').contains(".."))
        return nullptr;
    const QDir folder(QDir(bundle->resourcesFolder).filePath(QStringFromCFString(subFolder)));
    const QString path = folder.filePath(fileName);
    // A folder of that name does not count as a resource.
    return QFileInfo(path).isFile() ? ToURL(path, false) : nullptr;
}

// Hands back an array in every case, empty when the sub-folder is refused or nothing matches, so
// callers need no null test.
CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef type, CFStringRef subFolder)
{
    CFMutableArrayRef urls = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
    if (QStringFromCFString(subFolder).split('/').contains(".."))
        return urls;
    const QDir folder(QDir(bundle->resourcesFolder).filePath(QStringFromCFString(subFolder)));
    // Told by the name's end rather than by a name filter, which the toolkit matches with its regular expressions:
    // their library would be paged in at every start for this alone.
    const QString suffix = "." + QStringFromCFString(type);
    // Sorted by name, so the order does not hang on how the disk lists the files.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        // An empty type leaves a suffix of just the full stop, length 1, which lets every file
        // through. The type "png" accepts "A.PNG" but not "Apng".
        if (suffix.size() > 1 && !file.fileName().endsWith(suffix, Qt::CaseInsensitive))
            continue;
        const CFURLRef url = ToURL(file.filePath(), false);
        CFArrayAppendValue(urls, url);
        CFRelease(url);
    }
    return urls;
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle)
{
    return ToURL(bundle->bundleFolder, true);
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle)
{
    return ToURL(bundle->resourcesFolder, true);
}

CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle)
{
    return bundle->executablePath.isEmpty() ? nullptr : ToURL(bundle->executablePath, false);
}

bool CFBundleLoadExecutable(CFBundleRef bundle)
{
    // Loading is tried once: later calls report how that attempt ended, and a failed one is not
    // repeated.
    if (bundle->library)
        return bundle->library->isLoaded();
    if (bundle->executablePath.isEmpty())
        return false;
    bundle->library = std::make_unique<QLibrary>(bundle->executablePath);
    return bundle->library->load();
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name)
{
    // Resolving on an unloaded QLibrary would try to load it, so this test keeps loading in the
    // hands of CFBundleLoadExecutable.
    if (!bundle->library || !bundle->library->isLoaded())
        return nullptr;
    return reinterpret_cast<void*>(bundle->library->resolve(QStringFromCFString(name).toUtf8().constData()));
}

OSErr Gestalt(OSType selector, SInt32* response)
{
    if (selector != gestaltSystemVersion || !response)
        return gestaltUndefSelectorErr;
    *response = kSystemVersion;
    return noErr;
}
