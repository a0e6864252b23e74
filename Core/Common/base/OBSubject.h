// The sender identity of an object that posts notifications: model classes pass their OBSubject
// part as sender, so that observers can register for one subject.
#pragma once

class OBSubject {
public:
    virtual ~OBSubject() = default;
};
