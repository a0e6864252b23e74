// The sender identity of an object that posts notifications; observers register for one subject.
#pragma once

class OBSubject {
public:
    virtual ~OBSubject() = default;
};
