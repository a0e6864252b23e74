// The modal value dialog: one whole number asked for under a title and beside a label.
#pragma once

#include <cstdint>
#include <string>

// The field starts with `value`. OK with a whole number puts it in `value` and answers true; Cancel, or OK with a text
// that is no whole number, answers false and leaves `value` alone.
bool OMRunValueDialog(const std::string& title, const std::string& label, std::int32_t& value);
