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
    return std::isfinite(number) ? std::clamp(number, -kLargest, kLargest) : number;
}

} // namespace

void json_builder::add_text(char const* key, std::string const& text) const
{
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
    if (key ? cJSON_AddItemToObject(container_, key, value) : cJSON_AddItemToArray(container_, value))
        return value;

    cJSON_Delete(value);
    return nullptr;
}

bool json_view::is_text() const
{
    return cJSON_IsString(value_);
}

bool json_view::is_number() const
{
    return cJSON_IsNumber(value_);
}

json_view json_view::operator[](char const* key) const
{
    return json_view(cJSON_IsObject(value_) ? cJSON_GetObjectItemCaseSensitive(value_, key) : nullptr);
}

std::vector<json_view> json_view::members() const
{
    return cJSON_IsObject(value_) ? children() : std::vector<json_view>();
}

std::vector<json_view> json_view::elements() const
{
    return cJSON_IsArray(value_) ? children() : std::vector<json_view>();
}

std::vector<json_view> json_view::children() const
{
    std::vector<json_view> views;
    for (cJSON const* child = value_->child; child; child = child->next)
        views.emplace_back(child);
    return views;
}

std::string json_view::key() const
{
    return value_ ? or_empty(value_->string) : "";
}

std::string json_view::text() const
{
    return or_empty(cJSON_GetStringValue(value_));
}

double json_view::number() const
{
    return is_number() ? value_->valuedouble : 0;
}

std::int32_t json_view::integer() const
{
    return is_number() ? value_->valueint : 0;
}

u32 json_view::unsigned_integer() const
{
    double const low_bits = std::fmod(number(), 0x1p32);
    return std::isnan(low_bits) ? 0 : static_cast<u32>(static_cast<std::int64_t>(low_bits));
}

bool json_view::flag() const
{
    return value_ && !cJSON_IsFalse(value_);
}

json_document::json_document() : root_(cJSON_CreateObject(), cJSON_Delete) {}

json_document::json_document(char const* text) : root_(cJSON_Parse(text), cJSON_Delete) {}

std::string json_document::print() const
{
    std::unique_ptr<char, void (*)(void*)> const text(cJSON_Print(root_.get()), cJSON_free);
    // cJSON copies the bytes of a text as they are.
    return text ? utf8::WellFormed(text.get()) : std::string();
}

} // namespace rhz
