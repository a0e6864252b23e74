// Lays a text out in pages for as long as it lives, when it was not already, and puts it back afterwards.
#pragma once

class OBMultiPageText;

class StPageLayout {
public:
    explicit StPageLayout(OBMultiPageText& text);
    ~StPageLayout();
    StPageLayout(const StPageLayout&) = delete;
    StPageLayout& operator=(const StPageLayout&) = delete;

private:
    OBMultiPageText& mText;
    bool mTurnedOn = false;
};
