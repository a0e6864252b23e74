// A field (page number, date …) embedded in an older header text: its kind and name.
#pragma once

#include "Common/file-formats/older-binary/O4EmbeddedRef.h"

#include <string>

class O4HeaderEmbeddedRef : public O4EmbeddedRef {
public:
    std::string fieldName;

    std::unique_ptr<O4PackObject> NewInstance() const override;
    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
