#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The entry point every target defines: libFuzzer calls it with generated inputs, the seed driver
// with the files of a corpus folder. A target returns 0 and aborts on any broken property.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Prints what broke and the input, then aborts so that libFuzzer keeps the input as a crash.
[[noreturn]] void fail(std::string_view what, std::string_view input);

inline void check(bool holds, std::string_view what, std::string_view input) {
  if (!holds) fail(what, input);
}

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
