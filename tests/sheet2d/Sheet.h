// Sheets to convert, and their packages as read back.
#pragma once

#include "support/Conversion.h"
#include "support/Drawing.h"
#include "support/PropertyReader.h"

#include <gmock/gmock.h>

namespace sheet_test {

using QMX::UnitTypeEnum;
using Segments = QMX::DGNCurveMergeExtensionData::DGNCurveSegments;
using Points = std::vector<rhz::point>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A sheet in millimetres whose page is 2^20 wide, so that the stream has the model's own coordinates.
inline source::Assembly& AddPlainSheet(source::Design& design, QMX::IdSet children, char const* id = "sheet")
{
    return design.AddAssembly(id, std::move(children))
        .InUnit(UnitTypeEnum::Millimeter)
        .AsDgnSheet({{.width = 1 << 20, .height = 1 << 19}});
}

inline nlohmann::json ReadJson(std::filesystem::path const& gzipFile)
{
    return nlohmann::json::parse(support::ReadGzipFile(gzipFile));
}

struct Sheet : support::Drawing {
    explicit Sheet(std::filesystem::path const& folder)
        : Drawing(support::ReadDrawing(folder)), metadata(ReadJson(folder / "metadata.json.gz")),
          page(metadata.at("page_dimensions")), properties(folder / "section_properties.db")
    {}

    /// One member of each primitive, in the order of drawing.
    template <class Member>
    std::vector<Member> Each(Member support::Primitive::*member) const
    {
        std::vector<Member> members;
        for (support::Primitive const& primitive : primitives)
            members.push_back(primitive.*member);
        return members;
    }

    std::vector<Points> Shapes() const { return Each(&support::Primitive::points); }

    /// The external id of each primitive's entity, without its brackets and quotes: "instance,curve".
    std::vector<std::string> Owners() const
    {
        std::vector<std::string> owners;
        for (support::Primitive const& primitive : primitives)
            std::erase_if(owners.emplace_back(properties.ExternalId(primitive.dbId)),
                          [](char c) { return c == '[' || c == ']' || c == '"'; });
        return owners;
    }

    /// The rows of a primitive's entity, each as "category/name=value".
    std::vector<std::string> RowsOf(std::size_t primitive) const
    {
        std::vector<std::string> rows;
        for (support::PropertyRow const& row : properties.Rows(primitives.at(primitive).dbId))
            rows.push_back(row.category + "/" + row.name + "=" + row.value.Text());
        return rows;
    }

    nlohmann::json metadata;
    nlohmann::json page;
    support::PropertyReader properties;
};

/// Converts a design of one sheet, and expects that to succeed.
inline Sheet Convert(source::Design& design)
{
    support::Conversion conversion;
    conversion.Run(design);
    EXPECT_EQ(conversion.ReadManifest().status, "success");
    return Sheet(conversion.PackageFolder());
}

} // namespace sheet_test
