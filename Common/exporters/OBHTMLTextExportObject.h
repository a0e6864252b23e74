// Writes a script's layout text as HTML pages: each page a preformatted block between a head and a foot with
// navigation links, a long script split into linked files before scene headings when asked.
#pragma once

#include "Common/exporters/OBLayoutTextExportObjectBase.h"

#include <string>

class OBHTMLTextExportObject : public OBLayoutTextExportObjectBase {
public:
    enum class Split : bool { No, Yes };
    enum class ProductLink : bool { No, Yes };

    // Further files are named after the first, numbered from 1, in its folder.
    OBHTMLTextExportObject(OBMultiPageText* source, const OBFileSpec& file, Split split, ProductLink link);

    bool DoStep(std::uint32_t& position) override;

protected:
    void WriteLaidOut(const std::string& roman) override;

private:
    enum class Frame { Head, Foot };

    // Whether the file ends before the line at the position.
    bool IsSplitPoint(std::int32_t position) const;
    void BeginNextFile();
    void WritePageFrame(Frame frame);
    std::string Navigation(Frame frame) const;
    std::string ProductName() const;
    void WriteFrameText(const std::string& roman);

    std::string mTitle;
    std::string mExtension;
    std::string mFolder;
    std::string mCurrentFileName;
    std::string mPreviousFileName;
    std::string mNextFileName;
    std::int32_t mFileNumber = 1;
    std::int32_t mLinesInFile = 0;
    Split mSplit;
    bool mNewFile = false;
    ProductLink mLink;
};
