// Shows a vector of name objects of a derived class, which it does not own, as a list of the base class.
#pragma once

#include "Common/script-document/OBBaseListAdapter.h"

#include <vector>

template <class Base, class Derived> class OBDerivedListAdapter : public OBBaseListAdapter<Base> {
public:
    explicit OBDerivedListAdapter(std::vector<Derived>& entries) : mEntries(&entries) {}

    // An entry of another class enters the list as a Derived made from its name.
    void Insert(std::size_t index, const Base& entry) override
    {
        const std::size_t at = index < mEntries->size() ? index : mEntries->size();
        const auto* same = dynamic_cast<const Derived*>(&entry);
        mEntries->insert(mEntries->begin() + static_cast<std::ptrdiff_t>(at),
                         same != nullptr ? *same : Derived(entry.GetName()));
    }
    void Erase(std::size_t index) override
    {
        if (index < mEntries->size())
            mEntries->erase(mEntries->begin() + static_cast<std::ptrdiff_t>(index));
    }
    Base* At(std::size_t index) override { return index < mEntries->size() ? &(*mEntries)[index] : nullptr; }
    const Base* At(std::size_t index) const override
    {
        return index < mEntries->size() ? &(*mEntries)[index] : nullptr;
    }
    std::size_t Count() const override { return mEntries->size(); }

private:
    std::vector<Derived>* mEntries;
};
