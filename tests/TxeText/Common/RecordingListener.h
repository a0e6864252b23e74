// A text's owner in tests: keeps every change value it is sent, in order.
#pragma once

#include "Core/Common/text-services/OBTextEvent.h"
#include "TxeText/Common/text/OBTextListener.h"

#include <cstdint>
#include <vector>

class RecordingListener : public OBTextListener {
public:
    void TextChangedEvent(const OBTextEvent& event) override { values.push_back(event.GetValue()); }
    std::vector<std::uint32_t> values;
};
