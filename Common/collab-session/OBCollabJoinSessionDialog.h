// The neutral half of the join dialog: its four entries, and the check that keeps it open until they are usable.
#pragma once

#include <string>

class OBCollabJoinSessionDialog {
public:
    virtual ~OBCollabJoinSessionDialog() = default;

    virtual std::string GetName() const = 0;
    virtual std::string GetPort() const = 0;
    virtual std::string GetAddress() const = 0;
    virtual std::string GetJoinCode() const = 0;

    // Every entry has text.
    bool IsComplete() const;
    // Remembers the name, port and address and answers true when all can be used; otherwise tells the user what
    // is wrong and remembers nothing.
    bool Validate() const;
};
