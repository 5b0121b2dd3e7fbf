// properties: the time to fill, commit and export a property table, over the time that bare SQLite
// statements take to insert the same rows and read them once.

#include "pdb/PropertyDatabase.h"
#include "pdb/PropertyTable.h"
#include "support/Files.h"
#include "support/Measure.h"
#include "support/SqliteFloor.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kObjects = 100'000;
constexpr int kProperties = 30;
// The first 4 of the 30 properties are the object's own, and the other 26 come from the shared
// pool. That makes 2,600,000 uses of 2,000 values, about 1,300 for each.
constexpr int kOwnValues = 4;
constexpr int kSharedValues = 2'000;
constexpr int kSamples = 5;

struct Object {
    sdb::Value externalId;
    std::vector<sdb::Value> ownValues;
    // Indices into Building::sharedValues, one for each property from kOwnValues on.
    std::vector<int> sharedValues;
};

struct Building {
    std::vector<std::string> attributeNames;
    std::vector<sdb::Value> sharedValues;
    std::vector<Object> objects;
};

sdb::Value Text(std::string const& text)
{
    return sdb::Value::String(text.c_str());
}

Object MakeObject(int number, std::mt19937_64& random)
{
    std::string const guid = std::to_string(random());
    Object object{.externalId = Text("[\"model\",\"" + guid + "\"]"),
                  .ownValues = {Text("Wall " + std::to_string(number)), Text(guid),
                                sdb::Value::Int64(1'000'000 + number),
                                sdb::Value::Double(0.5 + number / 3.0)}};
    for (int i = kOwnValues; i < kProperties; ++i)
        object.sharedValues.push_back(static_cast<int>(random() % kSharedValues));
    return object;
}

Building MakeBuilding()
{
    std::mt19937_64 random(1);
    Building building;
    for (int i = 0; i < kProperties; ++i)
        building.attributeNames.push_back("Property " + std::to_string(i));
    // Even numbers give texts and odd ones negative eighths, so 3 gives -0.375. The objects' own
    // doubles start at 0.5, so a shared number never equals one of them.
    for (int i = 0; i < kSharedValues; ++i)
        building.sharedValues.push_back(i % 2 == 0 ? Text("Shared value " + std::to_string(i))
                                                   : sdb::Value::Double(-i / 8.0));
    for (int i = 0; i < kObjects; ++i)
        building.objects.push_back(MakeObject(i, random));
    return building;
}

/// Like the exporters, this names the attribute anew for every property.
void AddObject(pdb::PropertyTable& table, Building const& building, Object const& object)
{
    pdb::Id const entity = table.GetOrAddObject(object.externalId, 0);
    for (int i = 0; i < kProperties; ++i) {
        char const* const name = building.attributeNames[i].c_str();
        pdb::Id const attribute =
            table.GetOrAddAttribute({.name = name, .category = "Pset_WallCommon", .display_name = name});
        // Property 10 takes the object's shared index number 6, as the first four are its own.
        table.AddProperty(entity, attribute,
                          i < kOwnValues ? object.ownValues[i]
                                         : building.sharedValues[object.sharedValues[i - kOwnValues]]);
    }
}

void FillAndExport(Building const& building, std::string const& file, std::string const& folder)
{
    // Declared before the table, so that it is destroyed after the table that was opened on it.
    pdb::PropertyDatabase database;
    pdb::PropertyTable table;
    // Each step needs the one before it, and the chain stops at the first failure. Begin() comes
    // last, so that all rows go into one transaction.
    if (!pdb::PropertyDatabase::Create(file.c_str(), false, false) ||
        !database.Open(file.c_str(), true, false, false) || !database.CreatePropertyTable("objects") ||
        !table.Open(&database, "objects", true) || !database.Begin())
        throw std::runtime_error("cannot create " + file);

    for (Object const& object : building.objects)
        AddObject(table, building, object);
    // AddObject() looks at no result of the single writes, so this is where a lost one comes to
    // light.
    if (!database.Commit() || database.HasLostWrites())
        throw std::runtime_error("cannot write " + file);
    table.ExportJson(folder.c_str(), nullptr, nullptr);
}

} // namespace

int main()
{
    Building const building = MakeBuilding();
    bench::Report("properties", bench::Median(kSamples, [&] {
                      support::TempFolder const folder;
                      std::string const file = folder / "properties.db";
                      // The time includes the destruction of the table and the database, since
                      // both are local to FillAndExport(). The floor reads the file only after
                      // that.
                      double const seconds =
                          bench::Seconds([&] { FillAndExport(building, file, folder.Path()); });
                      return seconds / bench::SqliteFloorSeconds(file);
                  }));
}
