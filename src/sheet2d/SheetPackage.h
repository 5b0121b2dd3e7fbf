// The files of one sheet: its drawing package, and the property database inside it.
#pragma once

#include "rhz/rhz_package.h"
#include "toolkit/PropertyStore.h"

#include <optional>

namespace QMX {

class FailureReporter;

/// The exporter's part in opening and closing a package, which is to agree.
class rhz_container final : public rhz::rhz_package::hooks {
public:
    bool on_open(rhz::rhz_package&) override { return true; }
    bool on_close(rhz::rhz_package&, bool& /*wrote*/) override { return true; }
};

/// Every file that cannot be written whole is reported, and the others are finished all the same.
class SheetPackage {
public:
    static constexpr char kPropertyDatabaseFile[] = "section_properties.db";

    /// Opens the package in a folder that exists, and begins its canvas.
    SheetPackage(UTF8String const& folder, FailureReporter const& failures);

    bool IsOpen() { return package_.primary_graphics() != nullptr; }

    /// Discards what it is given while the package is not open.
    rhz::geom_sink& Graphics() { return IsOpen() ? *package_.primary_graphics() : nowhere_; }
    rhz::sheet_metadata& Metadata() { return package_.metadata(); }
    /// Null when the package or the database could not be created.
    pdb::PropertyTable* PropertyTable() { return properties_ ? properties_->Table() : nullptr; }

    /// Closes the package, if it is open. The stream and the table are gone afterwards.
    void Finish() noexcept;

private:
    void CreatePropertyDatabase();
    void FinishPropertyDatabase() noexcept;
    void CompressAndList(PropertyFile const& file);
    void Close() noexcept;
    void ReportFailedFiles() const;

    FailureReporter const& failures_;
    /// Declared before the package, which calls it until it is closed, at the latest in its own destructor.
    rhz_container container_;
    rhz::rhz_package package_{&container_};
    rhz::geom_sink nowhere_;
    std::optional<PropertyStore> properties_;
};

} // namespace QMX
