// Ownership of the parser library's objects that are given back with release() rather than delete.
#pragma once

#include <memory>

struct OBXercesReleaser {
    template <typename T> void operator()(T* object) const { object->release(); }
};

template <typename T> using OBXercesReleased = std::unique_ptr<T, OBXercesReleaser>;
