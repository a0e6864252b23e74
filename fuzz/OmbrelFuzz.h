// The one entry every reader harness defines: read untrusted bytes, answer whether they were accepted.
// libFuzzer drives it through FuzzMain.cpp; `make test` replays the kept inputs through it.
#pragma once

#include <cstddef>
#include <cstdint>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size);
