/*
 * Builds a cJSON tree through light handles and prints it as UTF-8 text. Each value goes through
 * `add`, which either attaches it to the container or frees it. The document owns the tree, so
 * builders must not outlive it.
 */
#include "rhz/json.h"

#include "utf8/WellFormed.h"

#include <cJSON.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rhz {
namespace {

/// cJSON rounds a number to 15 digits, which would take the very largest beyond the range of a double.
double printable(double number)
{
    constexpr double kLargest = 1.79769313486231e308;
    // Infinities and NaN pass unchanged, and cJSON prints them as null.
    return std::isfinite(number) ? std::clamp(number, -kLargest, kLargest) : number;
}

} // namespace

void json_builder::add_text(char const* key, std::string const& text) const
{
    // The text ends at its first zero byte, since cJSON takes a C string.
    add(key, cJSON_CreateString(text.c_str()));
}

void json_builder::add_text_unless_empty(char const* key, std::string const& text) const
{
    if (!text.empty())
        add_text(key, text);
}

void json_builder::add_number(char const* key, double number) const
{
    add(key, cJSON_CreateNumber(printable(number)));
}

void json_builder::add_numbers(char const* key, std::span<double const> numbers) const
{
    std::vector<double> values(numbers.size());
    std::ranges::transform(numbers, values.begin(), printable);
    add(key, cJSON_CreateDoubleArray(values.data(), static_cast<int>(values.size())));
}

void json_builder::add_flag(char const* key, bool is_set) const
{
    if (is_set)
        add(key, cJSON_CreateTrue());
}

json_builder json_builder::add_object(char const* key) const
{
    return json_builder(add(key, cJSON_CreateObject()));
}

json_builder json_builder::add_array(char const* key) const
{
    return json_builder(add(key, cJSON_CreateArray()));
}

cJSON* json_builder::add(char const* key, cJSON* value) const
{
    // Without a key the container is taken for an array. An item that is not attached still
    // belongs to the caller, so it is freed here. The null answer makes a builder whose own
    // additions fail and are freed the same way.
    if (key ? cJSON_AddItemToObject(container_, key, value) : cJSON_AddItemToArray(container_, value))
        return value;

    cJSON_Delete(value);
    return nullptr;
}

json_document::json_document() : root_(cJSON_CreateObject(), cJSON_Delete) {}

std::string json_document::print() const
{
    // The buffer comes from cJSON's allocator, so it must go back through cJSON_free.
    std::unique_ptr<char, void (*)(void*)> const text(cJSON_Print(root_.get()), cJSON_free);
    // cJSON copies the bytes of a text as they are.
    return text ? utf8::WellFormed(text.get()) : std::string();
}

} // namespace rhz
