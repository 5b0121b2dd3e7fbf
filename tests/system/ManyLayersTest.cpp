// A sheet lists every layer of its conversion, so a design of very many layers makes the largest metadata
// that the writer makes for a real design. Its reader takes it whole.

#include "rhz/rhz_package.h"
#include "support/Conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace system_test {
namespace {

/// The layer of an index, named with its number and filled to the length with a letter.
std::string NameOf(std::size_t index, std::size_t length)
{
    std::string name = std::to_string(index);
    name.resize(length, 'x');
    return name;
}

/// What the reader gives of the layers, each in the place of its id; a layer that it gives twice or with an
/// id beyond the list spoils the list.
struct ReadLayers {
    std::vector<std::string> names;
    bool spoiled = false;

    static void Take(void* context, rhz::u32 id, char const* name, char const*)
    {
        auto& layers = *static_cast<ReadLayers*>(context);
        if (id >= layers.names.size() || !layers.names[id].empty())
            layers.spoiled = true;
        else
            layers.names[id] = name;
    }
};

void ExpectEveryLayerReadBack(std::size_t layerCount, std::size_t nameLength)
{
    source::Design design;
    for (std::size_t index = 1; index <= layerCount; ++index)
        design.AddLayer("layer" + std::to_string(index), static_cast<std::int32_t>(index))
            .Named(NameOf(index, nameLength));
    design.AddAssembly("sheet", {design.AddPoint("point", {1, 2, 0})})
        .InUnit(QMX::UnitTypeEnum::Millimeter)
        .AsDgnSheet({{.width = 100, .height = 50}});
    support::Conversion conversion;
    conversion.Run(design);
    ASSERT_EQ(conversion.ReadManifest().status, "success");

    rhz::rhz_package package;
    ASSERT_TRUE(package.open_for_read((conversion.PackageFolder() / "").c_str()));
    ReadLayers read{.names = std::vector<std::string>(layerCount + 1)};
    package.metadata().enumerate_layers(&ReadLayers::Take, &read);
    EXPECT_FALSE(read.spoiled);
    for (std::size_t index = 1; index <= layerCount; ++index) {
        if (read.names[index] != NameOf(index, nameLength))
            return ADD_FAILURE() << "layer " << index << " reads as " << read.names[index];
    }
}

TEST(ManyLayers, OfTheLongestNamesConvertAndReadBackWhole)
{
    ExpectEveryLayerReadBack(100'000, 255);
}

TEST(ManyLayers, OfShortNamesConvertAndReadBackWhole)
{
    ExpectEveryLayerReadBack(1'000'000, 10);
}

} // namespace
} // namespace system_test
