#pragma once

#include "Product.h"

namespace packer {

// A folder of finished products, named by key. Any number of threads and processes may share one.
class Cache {
public:
    explicit Cache(const fs::path& folder);

    bool Holds(const Product& product) const;

    // The product's file, made first if nobody has made it yet.
    fs::path Fetch(const Product& product) const;

private:
    fs::path mFolder;
};

}  // namespace packer
