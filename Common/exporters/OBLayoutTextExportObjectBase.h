// Writes a text line by line as it is laid out: ten columns to the inch, empty lines for the space above
// paragraphs, and, as asked, page headers after form feeds and scene numbers in the margins.
#pragma once

#include "Common/exporters/OBExportObject.h"
#include "Core/Common/values/OBGenericRect.h"

#include <string>

class OBSceneNumberMgr;

class OBLayoutTextExportObjectBase : public OBExportObject {
public:
    enum class PageHeaders : bool { No, Yes };
    enum class SceneNumbers : bool { No, Yes };

    OBLayoutTextExportObjectBase(OBMultiPageText* source, const OBFileSpec& file, PageHeaders headers,
                                 SceneNumbers numbers);

    // One laid-out line; the position becomes the start of the next.
    bool DoStep(std::uint32_t& position) override;

protected:
    // The bytes of the laid-out line holding the position, Mac OS Roman, each line ended by CR LF; the position
    // becomes the start of the next line. A line with no text gives only its page's header, if any.
    std::string WriteLine(std::int32_t& position);
    // How the layout's bytes reach the file.
    virtual void WriteLaidOut(const std::string& roman);

private:
    std::string PageHeader(std::int32_t pageIndex);
    std::string SpaceAbove(std::int32_t position, bool firstOfParagraph);
    // The number of the scene the paragraph at the position heads; "" for any other paragraph.
    std::string SceneNumber(std::int32_t position);
    // The spaces before the text, the left scene number among them.
    std::string Indentation(std::int32_t columns, const std::string& number) const;
    std::string RightSceneNumber(std::int32_t endColumn, const std::string& number) const;
    OBSceneNumberMgr& SceneNumberMgr() const;

    PageHeaders mPageHeaders;
    SceneNumbers mSceneNumbers;
    OBGenericRect<int> mPageArea;
    std::int32_t mLastPage = -1;
};
