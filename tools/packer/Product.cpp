#include "Product.h"

#include <fmt/core.h>

#include <cstdint>

namespace packer {
namespace {

// Raise this when the packer makes something different from the same inputs: it retires every cached file.
constexpr std::uint64_t kRevision = 1;

// 64-bit FNV-1a.
std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 0xCBF29CE484222325 + kRevision) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

}  // namespace

Product::Product(fs::path sourceFile, std::string_view inputs, Maker maker, std::vector<Product> parts)
    : source(std::move(sourceFile)), make(std::move(maker)), ingredients(std::move(parts)) {
    std::uint64_t hash = Hash(inputs);
    for (const Product& ingredient : ingredients) hash = Hash(ingredient.key, hash);
    key = fmt::format("{:016x}", hash);
}

Product FixedContent(const fs::path& source, std::string content) {
    return {source, content, [content](const fs::path& target, const auto&) { WriteFile(target, content); }};
}

}  // namespace packer
