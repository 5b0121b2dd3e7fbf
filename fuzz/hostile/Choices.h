// The fuzzer's bytes as the choices that make a design.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace fuzz {

/// A conversion is too slow for the fuzzer to find a whole design byte by byte. So the bytes only seed the
/// choices: the first few all of them, and each further one those of one section, such as one object. The
/// shortest input gives a full design, and a mutation makes one object anew and leaves the others.
class Choices {
public:
    explicit Choices(std::string_view bytes);

    void StartSection();

    std::size_t Below(std::size_t limit) { return random_() % limit; }
    bool OneIn(std::size_t times) { return Below(times) == 0; }
    /// Whether to do what no sound source does. How often differs from design to design, down to never.
    bool Hostile() { return hostileOneIn_ != 0 && OneIn(hostileOneIn_); }

    template <class T>
    T OneOf(std::initializer_list<T> items)
    {
        return items.begin()[Below(items.size())];
    }

    template <class T, std::size_t Count>
    T OneFrom(T const (&table)[Count])
    {
        return table[Below(Count)];
    }

    /// Gives each field a value of its type; see "hostile/Values.h".
    template <class... Fields>
    void Fill(Fields&... fields)
    {
        (Draw(*this, fields), ...);
    }

    template <class T>
    T Any()
    {
        T value{};
        Fill(value);
        return value;
    }

    /// What `make` answers, or none.
    template <class Make>
    auto Maybe(Make make)
    {
        return OneIn(3) ? std::nullopt : std::optional(make());
    }

    /// What `make` answers, at least once in a sound source.
    template <class Make>
    auto UpTo(std::size_t most, Make make)
    {
        std::vector<decltype(make())> items;
        for (std::size_t count = Hostile() ? 0 : 1 + Below(most); count > 0; --count)
            items.push_back(make());
        return items;
    }

private:
    std::string_view rest_;
    std::size_t seed_;
    std::mt19937 random_;
    std::size_t hostileOneIn_ = 0;
};

} // namespace fuzz
