#pragma once
#include <cstdint>
#include <vector>

namespace content {

// A complete uncompressed SWF file of one empty frame on a plain background: the stand-in for
// the movies the programs name, which the movie control does not render.
std::vector<std::uint8_t> encodeStandInMovie();

}  // namespace content
