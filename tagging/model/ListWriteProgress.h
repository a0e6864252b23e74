// Where a list written as XML shows how far it got: one step a record written. The save around the lists sets
// the bar's maximum once for all of them, so that the bar fills once over the whole save.
#pragma once

class ListWriteProgress {
public:
    virtual ~ListWriteProgress() = default;
    virtual void Update(int steps) = 0;
};
