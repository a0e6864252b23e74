// A list of name objects as the editors of name lists see it, whatever class the list really holds.
#pragma once

#include <cstddef>

template <class Base> class OBBaseListAdapter {
public:
    virtual ~OBBaseListAdapter() = default;

    // Inserts a copy before the index; an index past the end appends.
    virtual void Insert(std::size_t index, const Base& entry) = 0;
    // Nothing happens for an index past the end.
    virtual void Erase(std::size_t index) = 0;
    // Null for an index past the end.
    virtual Base* At(std::size_t index) = 0;
    virtual const Base* At(std::size_t index) const = 0;
    virtual std::size_t Count() const = 0;
};
