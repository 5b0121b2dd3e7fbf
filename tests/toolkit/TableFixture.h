// A design, and a real property database to write its rows into.
#pragma once

#include "source/Design.h"
#include "support/Files.h"
#include "support/PropertyReader.h"
#include "toolkit/PropertyStore.h"
#include "toolkit/PropertyTranslator.h"

#include <gmock/gmock.h>

namespace QMX {

// Members are built in the order of their declaration: the folder, the store in it, the table from
// that store, and last the translator, which is given the table and the addresses of members
// before it. This is why the private members stand in the middle; moving one below its user would
// hand over something not yet built.
class TableFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    pdb::Id NewEntity() { return table->AddObject(sdb::Value::Int64(++entityCount_), 0); }

    void RegisterAll()
    {
        // Covers the objects that the design holds at this moment; one added later needs its own
        // registration.
        for (auto const& object : design.Objects())
            ExporterUtil::RegisterObject(object.get(), registry);
    }

    /// Writes the properties as an object's own, on a new entity.
    pdb::Id Write(IdSet const& ids, bool isIfc = false)
    {
        pdb::Id const entity = NewEntity();
        translator.WriteProperties(entity, translator.ResolveProperties(ids), isIfc);
        return entity;
    }

    /// Ends the writing.
    support::PropertyReader const& Written()
    {
        // The first call finishes the store and opens the reader, and later calls return that same
        // reader. Rows must therefore be written before the first call, also when it comes through
        // TextRows.
        if (!reader_) {
            EXPECT_EQ(store_.Finish().failedPath, std::nullopt);
            reader_.emplace(folder_ / "test.db");
        }
        return *reader_;
    }

    /// Each row as "category|name|text", of rows that all hold texts.
    Texts TextRows(pdb::Id entity)
    {
        Texts rows;
        for (support::PropertyRow const& row : Written().Rows(entity))
            rows.push_back(row.category + "|" + row.name + "|" + row.value.Text());
        return rows;
    }

private:
    support::TempFolder folder_;
    PropertyStore store_{folder_ / "", "test.db"};
    std::optional<support::PropertyReader> reader_;
    std::int64_t entityCount_ = 0;

protected:
    pdb::PropertyTable* table = store_.Table();
    source::Design design;
    source::PropertyBuilder& properties = design.Properties();
    ObjectRegistry registry;
    RenderStyleNameMap styleNames;
    std::vector<RelationRecord> relations;
    GroupsByObject groups;
    VoidsRelations voids;
    // Turns true when the translator calls its callback, and nothing here sets it back.
    bool lostRows = false;
    PropertyTranslator translator{table,
                                  {registry, styleNames, &design.Universe(), nullptr, &design.Parameters()},
                                  {&relations, &groups, &voids},
                                  [this] { lostRows = true; }};
};

} // namespace QMX
