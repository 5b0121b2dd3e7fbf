/*
 * Makes single values, sound or hostile, and writes them through the reference. Types with parts
 * draw them through Fill or Any, so a hostile number or text made by the simplest overloads can
 * surface inside a position, a matrix or a UTF-16 text. A change to those overloads therefore
 * reaches nearly every value here.
 */
#include "hostile/Values.h"

namespace fuzz {
namespace {

using namespace std::string_view_literals;
using Limits = std::numeric_limits<double>;

// clang-format off
constexpr double kHostileNumbers[] = {
    Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), Limits::lowest(),
    Limits::denorm_min(), -0.0, 1e-30, 1e-160, 5e9, -1e19, 1e29, 3e38, -1e39, 1e160};

/// Most are names that the library looks for.
constexpr std::string_view kWords[] = {
    "", "", "", "a", "b", "Wall", "Größe 🏠", "Name", "Elevation", "RefLatitude", "IfcWall_attributes",
    "IfcWallType_attributes", "IfcSurfaceStyleRendering_attributes", "IfcRoot.Name", "IfcWall.Tag", "IfcWall",
    "IfcColourRgb", "SingleSided", "Coordinate system", "DefaultColor", "a:1", "0.5", "dir/part.ipt"};

// The sv suffix keeps the length of texts with a null inside: "a\0b"sv has three characters, where
// a plain literal would end after the "a".
constexpr std::string_view kHostileTexts[] = {
    "\xFF\xFE", "\xC3", "\xED\xA0\x80", "a\0b"sv, "\0"sv, "\"\\\n\x01", "%s%n{0}", "';drop table _objects_val;--",
    "../../up", "..\\..\\up", "/", ".", "..", ":", "::", " ", "[\"", "{", "1e999", "nan", "_attributes"};
// clang-format on

} // namespace

void Draw(Choices& in, bool& value)
{
    value = in.OneIn(2);
}

// Hostile numbers need a second draw, which halves their share. Sound ones are a common constant
// or a multiple of an eighth: Below(400) gives 0 to 399, hence -10 to 39.875, which a double holds
// exactly.
void Draw(Choices& in, double& value)
{
    // A design holds far more numbers than anything else.
    if (in.Hostile() && in.OneIn(2))
        value = in.OneFrom(kHostileNumbers);
    else
        value = in.OneIn(2) ? in.OneOf({0.0, 1.0, 0.5, -1.0}) : static_cast<double>(in.Below(400)) / 8 - 10;
}

void Draw(Choices& in, QMX::UTF8String& text)
{
    // Half of the hostile texts keep the ordinary word in front of the bad part. The long tail has
    // a draw of its own, so it may follow a sound word too.
    constexpr std::size_t kLongText = 1100;
    text = in.OneFrom(kWords);
    if (in.Hostile())
        text = (in.OneIn(2) ? text : "") + in.OneFrom(kHostileTexts);
    if (in.Hostile() && in.OneIn(8))
        text += std::string(kLongText, 'x');
}

void Draw(Choices& in, QMX::UTF16String& text)
{
    // The code unit added below is half of a surrogate pair or a noncharacter. It has to come
    // after the conversion, since valid UTF-8 cannot carry a lone surrogate.
    text = QMX::ToUTF16(in.Any<QMX::UTF8String>());
    if (in.Hostile())
        text += std::u16string(1, in.OneOf<char16_t>({0xD800, 0xDC00, 0xFFFF}));
}

void Draw(Choices& in, QMX::Position& position)
{
    in.Fill(position.x, position.y, position.z);
}

void Draw(Choices& in, QMX::Vector& vector)
{
    // Starts from an axis. A hostile draw puts a default vector in its place; otherwise one in
    // three gets free components, which may themselves be hostile numbers.
    vector = in.OneOf<QMX::Vector>({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}});
    if (in.Hostile())
        vector = {};
    else if (in.OneIn(3))
        in.Fill(vector.x, vector.y, vector.z);
}

void Draw(Choices& in, QMX::UV& uv)
{
    in.Fill(uv.u, uv.v);
}

void Draw(Choices& in, QMX::Matrix3d& matrix)
{
    using QMX::Transf;
    // Each further transform is multiplied on the left, so with all three the matrix is scale *
    // rotation * translation.
    Transf transform = Transf::TranslateTransf(in.Any<QMX::Vector>());
    if (in.OneIn(3))
        transform = Transf::RotateTransf(in.Any<double>(), in.Any<QMX::Vector>()) * transform;
    if (in.OneIn(3))
        transform = Transf::ScaleTransf(in.Any<double>(), in.Any<double>(), in.Any<double>()) * transform;
    matrix = transform;
    // Each round overwrites one of the 16 elements, perhaps one already changed. Row and column 3
    // are included, so the result need not be affine.
    while (in.Hostile())
        matrix.SetElement(int(in.Below(4)), int(in.Below(4)), in.OneFrom(kHostileNumbers));
}

void Draw(Choices& in, QMX::Color& color)
{
    // 255 stands twice, so half of the channels are full. Alpha is drawn in the same way and may
    // be 0.
    auto const channel = [&] { return in.OneOf<std::uint8_t>({0, 128, 255, 255}); };
    color = {channel(), channel(), channel(), channel()};
}

void Draw(Choices& in, QMX::UnitTypeEnum& unit)
{
    using enum QMX::UnitTypeEnum;
    // Below(60) - 1 gives -1 to 58, whether or not the enum names such a value. The cast to int
    // comes first so that 0 becomes -1.
    unit = in.Hostile() ? static_cast<QMX::UnitTypeEnum>(int(in.Below(60)) - 1)
                        : in.OneOf({Unknown, Meter, Millimeter, Inch});
}

void Draw(Choices& in, std::tm& time)
{
    // The fields are drawn as plain integers, so tm_mon may be 24 even without a hostile draw. The
    // day of the week, the day of the year and the daylight flag are left as they were.
    in.Fill(time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

void Draw(Choices& in, QMX::Time& time)
{
    time = QMX::Time(in.Any<std::tm>());
}

} // namespace fuzz
