// The Ogg Vorbis decoder's implementation, in a file of its own so that its build settings stay
// apart from ours: its warnings are silenced here, and CMakeLists.txt builds this file without the
// float-to-integer overflow check. The decoder computes a codebook size with a float that a hostile
// setup header can make infinite; the truncated value is then refused as an invalid setup, so the
// stream is rejected either way, but the check would stop the fuzzers at that line.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#ifndef __clang__  // a warning of GCC alone
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "engine/audio/vorbis_library.hpp"
#pragma GCC diagnostic pop
