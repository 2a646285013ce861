#pragma once

#include "Files.h"

namespace packer {

// Brings `output` up to date with the asset sources and returns how many files it had to write.
size_t Pack(const fs::path& source, const fs::path& output, const fs::path& cache);

}  // namespace packer
