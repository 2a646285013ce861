#pragma once

#include "Product.h"

namespace packer {

// The atlas pages, the loose textures and their index, from the sheets under `art`.
Outputs PlanPictures(const fs::path& art);

}  // namespace packer
