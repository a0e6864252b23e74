// The text one field of a script's page header or footer shows on a page: beside the page label and the date, the
// scene number (kind 3) and label (kind 4) of the scene the page starts in, the current revision set's name (kind
// 5) and the name of the set that marks the page (kind 6).
#pragma once

#include "TxeText/Common/pages/OBHeaderDisplayObject.h"

class OBSPText;

class OBSPHeaderDisplayObject : public OBHeaderDisplayObject {
public:
    static constexpr std::int32_t kSceneNumberKind = 3;
    static constexpr std::int32_t kSceneLabelKind = 4;
    static constexpr std::int32_t kCurrentRevisionKind = 5;
    static constexpr std::int32_t kPageRevisionKind = 6;

    // The text is not owned and must outlive the object.
    OBSPHeaderDisplayObject(std::int32_t kind, OBSPText& text);

    // "" where the page has no scene, label or revision, and for a kind not listed.
    std::string GetText(std::int32_t pageIndex) override;

private:
    std::int32_t PageStart(std::int32_t pageIndex) const;
    // The label of the nearest labelled scene at or before the offset.
    std::string SceneLabelAt(std::int32_t offset) const;
    std::string CurrentRevisionName() const;
    std::string PageRevisionName(std::int32_t pageIndex) const;

    OBSPText& mSPText;
};
