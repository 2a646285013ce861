#pragma once

#include <functional>
#include <map>

#include "Files.h"

namespace packer {

// A file that can be made on demand. Equal keys promise equal content.
struct Product {
    // Writes `target`, given the files of the product's ingredients in order.
    using Maker = std::function<void(const fs::path& target, const std::vector<fs::path>& ingredients)>;

    // `inputs` is everything besides the ingredients that the content depends on.
    Product(fs::path sourceFile, std::string_view inputs, Maker maker, std::vector<Product> parts = {});

    fs::path source;  // the file that errors are blamed on
    std::string key;
    Maker make;
    std::vector<Product> ingredients;
};

Product FixedContent(const fs::path& source, std::string content);

// What the output folder should hold, by relative path.
using Outputs = std::map<std::string, Product>;

}  // namespace packer
