// The toolbar factories of the script, rich-text and title-page windows, and the identifiers their toolbars carry.
#pragma once

#include "Macintosh/toolbars/OMToolbarFactory.h"

class OMScriptToolbarFactory : public OMToolbarFactory {
public:
    // Also the start of the preference key: with kItemsKeySuffix it makes
    // "com.ombrel.v8.scripttoolbar Items", so after a change here the arrangements already stored
    // are no longer found.
    static constexpr const char* kToolbarIdentifier = "com.ombrel.v8.scripttoolbar";
    std::vector<std::string> DefaultItems() const override;
    std::vector<std::string> AllowedItems() const override;
};

class OMTextToolbarFactory : public OMToolbarFactory {
public:
    // Must differ from the identifiers of the other factories, since toolbars with equal
    // identifiers share one arrangement.
    static constexpr const char* kToolbarIdentifier = "com.ombrel.v8.texttoolbar";
    std::vector<std::string> DefaultItems() const override;
    std::vector<std::string> AllowedItems() const override;
};

class OMTitlePageToolbarFactory : public OMToolbarFactory {
public:
    static constexpr const char* kToolbarIdentifier = "com.ombrel.v8.titlepagetoolbar";
    std::vector<std::string> DefaultItems() const override;
    std::vector<std::string> AllowedItems() const override;
};
