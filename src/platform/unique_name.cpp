#include "platform/unique_name.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>
#include <string_view>

namespace zelk {
namespace {

std::uint_fast32_t Seed() {
    try {
        return std::random_device{}();
    } catch (const std::exception&) {
        return static_cast<std::uint_fast32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace

std::string UniqueNameCharacters(std::size_t length) {
    static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand generator(Seed());
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    std::string name(length, ' ');
    for (char& ch : name) ch = kCharacters[pick(generator)];
    return name;
}

}  // namespace zelk
