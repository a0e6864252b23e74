// Tests of the importers: a script with one element of each common type, the paragraphs it holds after an import,
// and each importer run over bytes held in memory.
#pragma once

#include "tests/Common/ExportFixture.h"

#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <string>
#include <string_view>
#include <vector>

class ImportFixture : public ExportFixture {
protected:
    void NewScript()
    {
        mScript = std::make_unique<OBScript>();
        NameElements();
    }
    // Each paragraph of the script with its element type.
    std::vector<ExportParagraph> Imported()
    {
        std::vector<ExportParagraph> paragraphs;
        const std::string all = Text().GetText(OBRangeSpec(0, Text().TextLength()), false, true);
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = std::min(all.find('\r', start), all.size());
            paragraphs.push_back({Text().ElementTypeAt(OBRangeSpec(static_cast<std::int32_t>(start))),
                                  all.substr(start, end - start)});
            if (end == all.size())
                return paragraphs;
            start = end + 1;
        }
    }
    std::string SceneNumberAt(std::int32_t offset)
    {
        return Text().Data().Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(offset));
    }
    void ImportText(std::string_view bytes, OBImportSource::Encoding encoding = OBImportSource::Encoding::kTextFile)
    {
        OBImportSource source(bytes, encoding);
        OBTextImportObject(Text(), source.Stream(), "script.txt").RunQuietly();
    }
};
