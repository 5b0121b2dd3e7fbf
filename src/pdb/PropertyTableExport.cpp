// Which outputs an export makes, under which names, and in which order it announces them.

#include "pdb/PropertyTable.h"

#include "pdb/Outputs.h"
#include "pdb/Storage.h"
#include "sdb/StringBuffer.h"

#include <optional>
#include <string>

namespace pdb {

namespace {

struct Output {
    char const* suffix;
    char const* resourceType;
    ExportKind kind;
};

constexpr Output kAttributes{"_attrs.json", "Zantrell.Nimbrel.PropertyAttributes", ExportKind::Attributes};
constexpr Output kValues{"_vals.json", "Zantrell.Nimbrel.PropertyValues", ExportKind::Values};
constexpr Output kIds{"_ids.json", "Zantrell.Nimbrel.PropertyIDs", ExportKind::Ids};
constexpr Output kViewables{"_viewables.json", "Zantrell.Nimbrel.PropertyViewables", ExportKind::Viewables};
constexpr Output kJsonPairs{"_avs.json", "Zantrell.Nimbrel.PropertyAVs", ExportKind::Pairs};
constexpr Output kJsonOffsets{"_offs.json", "Zantrell.Nimbrel.PropertyOffsets", ExportKind::Offsets};
constexpr Output kBinaryPairs{"_avs.pack", "Zantrell.Nimbrel.PropertyAVsBinary", ExportKind::Pairs};
constexpr Output kBinaryOffsets{"_avs.idx", "Zantrell.Nimbrel.PropertyOffsetsBinary", ExportKind::Offsets};

/// The two destinations answer the same three steps: open an output, close it, announce it.
struct ToFiles {
    std::string folder;
    std::string tableName;
    ExportFileCallback callback;
    void* context;

    FileWriter Open(Output const& output) const
    {
        return FileWriter(folder + "/" + tableName + output.suffix);
    }
    static void Close(FileWriter& writer) { writer.Close(); }

    void Announce(Output const& output, FileWriter const&) const
    {
        if (callback != nullptr)
            callback(context, output.resourceType, (tableName + output.suffix).c_str());
    }
};

struct ToMemory {
    ExportMemoryCallback callback;
    void* context;

    static MemoryWriter Open(Output const&) { return {}; }
    static void Close(MemoryWriter&) {}

    void Announce(Output const& output, MemoryWriter const& writer) const
    {
        callback(context, output.resourceType, output.kind, writer.Data(), writer.Size());
    }
};

void Finish(auto const& destination, Output const& output, auto& writer)
{
    destination.Close(writer);
    destination.Announce(output, writer);
}

void ExportOne(ExportContext const& context, auto const& destination, Output const& output,
               void (*write)(ExportContext const&, Writer&))
{
    auto writer = destination.Open(output);
    write(context, writer);
    Finish(destination, output, writer);
}

void ExportIds(ExportContext const& context, auto const& destination)
{
    auto ids = destination.Open(kIds);
    std::optional<decltype(ids)> viewables;
    if (context.table.SqlTables().HasViewables())
        viewables.emplace(destination.Open(kViewables));

    WriteIds(context, ids, viewables ? &*viewables : nullptr);
    Finish(destination, kIds, ids);
    if (viewables)
        Finish(destination, kViewables, *viewables);
}

void ExportPairs(ExportContext const& context, auto const& destination)
{
    Output const& pairsOutput = context.binary ? kBinaryPairs : kJsonPairs;
    Output const& offsetsOutput = context.binary ? kBinaryOffsets : kJsonOffsets;
    auto pairs = destination.Open(pairsOutput);
    auto offsets = destination.Open(offsetsOutput);
    if (context.binary)
        WriteAVsPack(context, pairs, offsets);
    else
        WriteAVsJson(context, pairs, offsets);

    // Neither is of use without the other, so both are closed before one is announced.
    destination.Close(pairs);
    destination.Close(offsets);
    destination.Announce(offsetsOutput, offsets);
    destination.Announce(pairsOutput, pairs);
}

void ExportAll(ExportContext const& context, auto const& destination)
{
    context.table.SqlTables().Database().CommitTransaction();
    ExportOne(context, destination, kAttributes, WriteAttributes);
    ExportOne(context, destination, kValues, WriteValues);
    ExportIds(context, destination);
    ExportPairs(context, destination);
}

} // namespace

void PropertyTable::Export(char const* folder, ExportFileCallback callback, void* context, bool binary,
                           bool version2)
{
    ExportAll({*this, binary, version2},
              ToFiles{sdb::IsGiven(folder) ? folder : "./", SqlTables().Name(), callback, context});
}

void PropertyTable::ExportJson(char const* folder, ExportFileCallback callback, void* context)
{
    Export(folder, callback, context, false, false);
}

void PropertyTable::ExportToMemory(ExportMemoryCallback callback, void* context, bool binary, bool version2)
{
    if (callback == nullptr)
        throw WriterException::NullPointer();
    ExportAll({*this, binary, version2}, ToMemory{callback, context});
}

} // namespace pdb
