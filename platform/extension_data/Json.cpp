/*
 * Converts texts and matrices to and from JSON for the generated field conversions, and turns a
 * finished tree into text.
 */
#include "extension_data/Json.h"

namespace QMX {
namespace {

constexpr int kMatrixSize = 4;

} // namespace

void to_json(nlohmann::json& json, UTF8String const& text)
{
    json = text.Str();
}

void from_json(nlohmann::json const& json, UTF8String& text)
{
    text = json.get<std::string>();
}

void to_json(nlohmann::json& json, Matrix3d const& matrix)
{
    // Indexing a null value by number makes it an array and grows it, so no size is set
    // beforehand.
    for (int row = 0; row < kMatrixSize; ++row)
        for (int column = 0; column < kMatrixSize; ++column)
            json[row][column] = matrix.Element(row, column);
}

void from_json(nlohmann::json const& json, Matrix3d& matrix)
{
    // `at` throws for a missing row or column, which fails the parse.
    for (int row = 0; row < kMatrixSize; ++row)
        for (int column = 0; column < kMatrixSize; ++column)
            matrix.SetElement(row, column, json.at(row).at(column).get<double>());
}

UTF8String detail::DumpJson(nlohmann::json const& json)
{
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace QMX
