// Where a list written as XML shows how far it got: the bar's maximum, its last record's position, then one step
// a record written.
#pragma once

class ListWriteProgress {
public:
    virtual ~ListWriteProgress() = default;
    virtual void SetMax(int maximum) = 0;
    virtual void Update(int steps) = 0;
};
