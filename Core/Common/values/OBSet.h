// A persistent set of named on/off switches, for choosing a subset of a list of names. Names are
// compared without regard to case, and a name the set has never seen counts as switched on.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <string>
#include <string_view>
#include <vector>

class OBSetMember : public OBStreamObject {
public:
    OBSetMember() = default;
    explicit OBSetMember(std::string upperCaseName) : mName(std::move(upperCaseName)) {}

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Stored in upper case.
    const std::string& GetName() const { return mName; }
    bool IsOn() const { return mOn; }
    void SetOn(bool on) { mOn = on; }

private:
    std::string mName;
    bool mOn = true;
};

// Invariant: no two members share a name; members stay in the order they were added.
class OBSet : public OBStreamObject {
public:
    OBSet() = default;
    OBSet(const OBSet&) = delete;
    OBSet& operator=(const OBSet&) = delete;

    // Adds the name, switched on, unless the set has it already.
    void Add(std::string_view name);
    void SetOn(std::string_view name, bool on);
    void Include(std::string_view name) { SetOn(name, true); }
    void Exclude(std::string_view name) { SetOn(name, false); }
    // A name not yet in the set is added, and answers true.
    bool IsOn(std::string_view name);

    const std::vector<OBSetMember>& GetMembers() const { return mMembers; }

    // The members as one nested vector object.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

private:
    OBSetMember& Member(std::string_view name);

    std::vector<OBSetMember> mMembers;
};
