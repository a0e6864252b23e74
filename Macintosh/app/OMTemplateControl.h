// One category of stationery in the New document dialog: its folder's icon above its name. A click selects it; on
// becoming selected it broadcasts msg_Selected with itself.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LPane.h"

#include <string>

#include "platform/toolbox/Images.h"

class OMTemplateControl : public LPane, public LBroadcaster {
public:
    static constexpr MessageT msg_Selected = FourCC("SelT");
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 119;

    // The name is the folder's, UTF-8; the icon is the application's image of that name.
    OMTemplateControl(const std::string& name, const std::string& folderPath, const std::string& iconName);
    ~OMTemplateControl() override;

    // The bundle image of the category named so, in any case.
    static std::string IconNameFor(const std::string& folderName);

    const std::string& GetName() const { return mName; }
    const std::string& GetFolderPath() const { return mFolderPath; }
    const std::string& GetIconName() const { return mIconName; }
    bool HasIcon() const { return mIcon != nullptr; }
    bool IsSelected() const { return mSelected; }
    void SetSelected(bool selected);

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    std::string mName;
    std::string mFolderPath;
    std::string mIconName;
    CGImageRef mIcon = nullptr;
    bool mSelected = false;
};
