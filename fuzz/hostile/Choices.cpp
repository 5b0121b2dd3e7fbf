/*
 * Hashes up to eight leading bytes into a seed, then spends one further byte on each section to
 * reseed the generator.
 */
#include "hostile/Choices.h"

namespace fuzz {
namespace {

constexpr std::size_t kSeedBytes = 8;
constexpr std::size_t kByteValues = 256;

std::string_view Take(std::string_view& bytes, std::size_t count)
{
    std::string_view const taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

} // namespace

// The seed's initializer also shortens rest_, so rest_ has to be declared, and thereby
// initialized, before seed_.
Choices::Choices(std::string_view bytes)
    : rest_(bytes), seed_(std::hash<std::string_view>()(Take(rest_, kSeedBytes)))
{
    StartSection();
    hostileOneIn_ = OneOf<std::size_t>({0, 200, 60, 20, 20, 6});
}

void Choices::StartSection()
{
    std::string_view const byte = Take(rest_, 1);
    // A step of 256 keeps sections apart whatever their bytes are: from a seed S, one section uses
    // S to S + 255 and the next starts at S + 256. Equal bytes thus don't repeat an object.
    seed_ += kByteValues;
    random_.seed(seed_ + (byte.empty() ? 0 : static_cast<unsigned char>(byte.front())));
}

} // namespace fuzz
