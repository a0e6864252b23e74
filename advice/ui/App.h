// The advice browser's application object: the current mode and the files of each mode, the two open
// documents, the font settings every window reads, the backdrop pictures and the file types. Opening it
// fills the tables and opens the display window.
#pragma once

#include "advice/model/Document.h"
#include "advice/ui/BrowserCopy.h"
#include "advice/ui/TextDevice.h"
#include "advice/ui/Pictures.h"
#include "platform/rbframework/FileType.h"
#include "platform/rbframework/RBApplication.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Picture;

namespace advice {

class App : public RBApplication {
public:
    static constexpr std::size_t kModeSlots = 11;
    static constexpr std::int32_t kStartMode = 0;
    static constexpr std::int32_t kLifeStoryMode = 5;

    // The pictures from `pictures`; the information file and the pictures shipped beside the program by default.
    App();
    App(FolderItem infoFile, FolderItem pictures);

    // The information file shipped beside the program.
    static FolderItem ShippedInfoFile();
    // The application object of the running program. Throws RuntimeException before one is made.
    static App& Current();

    // Makes Liberation Sans, read from its files, the font of "System" and of an empty font name.
    static void LoadPageFont();
    // Fills the mode tables and the font settings.
    void Init();
    // The column (1 to 3) of a page's text field 0 to 5; 0 for any other field.
    static std::int32_t GetColumnFromField(std::int32_t field);
    // The text field of a column on a page of `columns` columns; 0 outside the three layouts.
    static std::int32_t GetFieldFromColumn(std::int32_t column, std::int32_t columns);
    // A message box with the operation's name while TestMode is on.
    void Trace(const std::string& text) const;

    std::shared_ptr<Picture> stage() { return mPictures.Get("stage"); }
    std::shared_ptr<Picture> Black() { return mPictures.Get("Black"); }
    std::shared_ptr<Picture> tv() { return mPictures.Get("tv"); }
    std::shared_ptr<Picture> board() { return mPictures.Get("board"); }
    std::shared_ptr<Picture> green() { return mPictures.Get("green"); }
    std::shared_ptr<Picture> orv() { return mPictures.Get("orv"); }

    const std::vector<FileType>& FileTypes() const { return mFileTypes; }
    const TextDevice& Device() const { return *mDevice; }
    void SetDevice(std::unique_ptr<TextDevice> device) { mDevice = std::move(device); }

    std::shared_ptr<Document> doc;
    std::shared_ptr<Document> glossary;
    bool TestMode = false;
    std::array<std::string, kModeSlots> ORVFileName;
    std::array<std::string, kModeSlots> GlossaryFileName;
    std::int32_t mode = kStartMode;
    std::int32_t fontsize = 0;
    std::int32_t fontheightoffset = 0;

protected:
    void Open() override;

private:
    Pictures mPictures;
    std::vector<FileType> mFileTypes;
    std::unique_ptr<TextDevice> mDevice;
    BrowserCopy mCopy;
};

} // namespace advice
