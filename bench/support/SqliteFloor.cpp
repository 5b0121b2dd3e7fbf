/*
 * Times how long plain SQLite takes to write and read back the content of a finished database.
 * Load() first copies the schema and all rows into memory, outside the timing. The timed part then
 * creates a new file, inserts the rows in one transaction and reads every table once. Cells keep
 * the type SQLite reported, which decides how they are bound and read.
 */
#include "support/SqliteFloor.h"

#include "support/Files.h"
#include "support/Measure.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// The same as pdb::PropertyDatabase uses.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
// A negative cache size counts KiB, so this is 64 MiB.
constexpr char kPragmas[] = "PRAGMA page_size=1024; PRAGMA read_uncommitted=1; PRAGMA journal_mode=MEMORY;"
                            "PRAGMA cache_size=-65536;";

class Connection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Connection(std::filesystem::path const& file)
    {
        sqlite3* handle = nullptr;
        int const result = sqlite3_open_v2(file.c_str(), &handle, kOpenFlags, nullptr);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check lets Check() read its message and still closes it.
        handle_.reset(handle);
        Check(result);
    }

    void Execute(std::string const& sql)
    {
        Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }

    Statement Prepare(std::string const& sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
        // The statement must go before its connection, because sqlite3_close refuses to close
        // while one is left.
        return {statement, sqlite3_finalize};
    }

    /// True while there are rows.
    bool Step(Statement const& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result)
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(handle_.get()));
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

struct Cell {
    int type;
    int size; ///< Of a text or blob.
    union {
        std::int64_t integer;
        double real;
        // An offset stays valid when the bytes move as they grow, where a pointer would not.
        std::size_t offset; ///< Of a text or blob, into its table's bytes.
    };
};

/// The rows of a table without their first column, the id, which SQLite numbers by itself.
struct Table {
    std::string name;
    int width = 0;
    // Row after row, with width cells to each.
    std::vector<Cell> cells;
    std::string bytes;
};

struct Contents {
    std::string schema;
    std::vector<Table> tables;
};

std::string TextAt(sqlite3_stmt* row, int column)
{
    // Copies the text, since SQLite's pointer lasts only until the next step.
    return reinterpret_cast<char const*>(sqlite3_column_text(row, column));
}

void AppendCell(Table& table, sqlite3_stmt* row, int column)
{
    Cell& cell = table.cells.emplace_back();
    cell.type = sqlite3_column_type(row, column);
    if (cell.type == SQLITE_INTEGER) {
        cell.integer = sqlite3_column_int64(row, column);
    } else if (cell.type == SQLITE_FLOAT) {
        cell.real = sqlite3_column_double(row, column);
    } else {
        // Noted before appending. With 10 bytes stored, "Wall" gets offset 10 and size 4.
        cell.offset = table.bytes.size();
        cell.size = sqlite3_column_bytes(row, column);
        table.bytes.append(static_cast<char const*>(sqlite3_column_blob(row, column)), cell.size);
    }
}

Table LoadTable(Connection& source, std::string const& name)
{
    Connection::Statement const select = source.Prepare("select * from " + name);
    // Leaves out the id, which is column 0, so the loop below starts at 1.
    Table table{.name = name, .width = sqlite3_column_count(select.get()) - 1};
    while (source.Step(select)) {
        for (int column = 1; column <= table.width; ++column)
            AppendCell(table, select.get(), column);
    }
    return table;
}

Contents Load(std::filesystem::path const& file)
{
    Connection source(file);
    Contents contents;
    // Indexes that SQLite makes by itself have no SQL and come back with their tables.
    Connection::Statement const select =
        source.Prepare("select type, name, sql from sqlite_master where sql is not null");
    while (source.Step(select)) {
        contents.schema += TextAt(select.get(), 2) + ";";
        if (TextAt(select.get(), 0) == "table")
            contents.tables.push_back(LoadTable(source, TextAt(select.get(), 1)));
    }
    // The open flags create a file that is missing, so a wrong path shows up here as an empty
    // database.
    if (contents.tables.empty())
        throw std::runtime_error("no tables in " + file.string());
    return contents;
}

void Bind(sqlite3_stmt* insert, int parameter, Cell const& cell, std::string const& bytes)
{
    switch (cell.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(insert, parameter, cell.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(insert, parameter, cell.real); break;
    case SQLITE_TEXT:
        // SQLITE_STATIC makes SQLite use the bytes in place, so they must stay unchanged until the
        // row is inserted.
        sqlite3_bind_text(insert, parameter, &bytes[cell.offset], cell.size, SQLITE_STATIC);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(insert, parameter, &bytes[cell.offset], cell.size, SQLITE_STATIC);
        break;
    default: sqlite3_bind_null(insert, parameter);
    }
}

void InsertRows(Connection& target, Table const& table)
{
    // The null stands for the id. A width of 3 gives "values(null,?,?,?)".
    std::string sql = "insert into " + table.name + " values(null";
    for (int i = 0; i < table.width; ++i)
        sql += ",?";
    Connection::Statement const insert = target.Prepare(sql + ")");

    // The inner loop moves the iterator on by one row. A table with no column besides its id has
    // no cells, so nothing is inserted.
    for (auto cell = table.cells.begin(); cell != table.cells.end();) {
        for (int parameter = 1; parameter <= table.width; ++parameter)
            Bind(insert.get(), parameter, *cell++, table.bytes);
        target.Step(insert);
        // A statement that has been stepped takes new bindings only after a reset.
        sqlite3_reset(insert.get());
    }
}

void ReadRows(Connection& target, Table const& table)
{
    Connection::Statement const select = target.Prepare("select * from " + table.name);
    for (auto cell = table.cells.begin(); target.Step(select);) {
        for (int column = 1; column <= table.width; ++column, ++cell) {
            // The stored cell tells which accessor fits. The results are dropped, as only the
            // fetching counts.
            if (cell->type == SQLITE_INTEGER)
                sqlite3_column_int64(select.get(), column);
            else if (cell->type == SQLITE_FLOAT)
                sqlite3_column_double(select.get(), column);
            else
                sqlite3_column_blob(select.get(), column);
        }
    }
}

} // namespace

double SqliteFloorSeconds(std::filesystem::path const& finishedDatabase)
{
    Contents const contents = Load(finishedDatabase);
    support::TempFolder const folder;
    return Seconds([&] {
        // Opened and closed within the timing, as it is local to the lambda.
        Connection target(folder / "floor.db");
        target.Execute(kPragmas + ("BEGIN;" + contents.schema));
        for (Table const& table : contents.tables)
            InsertRows(target, table);
        target.Execute("COMMIT;");
        for (Table const& table : contents.tables)
            ReadRows(target, table);
    });
}

} // namespace bench
