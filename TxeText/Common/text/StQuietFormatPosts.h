// Keeps a text's format changes from posting while it lives, for an edit that posts its change once when done.
#pragma once

#include "TxeText/Common/text/OBTxeText.h"

class StQuietFormatPosts {
public:
    explicit StQuietFormatPosts(OBTxeText& text) : mText(text) { mText.SetFormatPostsQuiet(true); }
    ~StQuietFormatPosts() { mText.SetFormatPostsQuiet(false); }
    StQuietFormatPosts(const StQuietFormatPosts&) = delete;
    StQuietFormatPosts& operator=(const StQuietFormatPosts&) = delete;

private:
    OBTxeText& mText;
};
