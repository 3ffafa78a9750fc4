/*
 * Ends the run at a broken property, after dumping the input to stderr.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_target.h"

namespace fuzz {

void fail(std::string_view what, std::string_view input) {
  std::fprintf(stderr, "fuzz check failed: %.*s\ninput (%zu bytes):", static_cast<int>(what.size()), what.data(),
               input.size());
  // Without the cast a negative char would sign-extend, printing ffffffff for ff.
  for (const char c : input) std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace fuzz
