#pragma once

#include "package/Package.h"
#include "toolkit/PropertyStore.h"

#include <optional>

namespace QMX {

class FailureReporter;
class PackageFolder;

/// The files of one scene: the package, its instance tree and its property database.
/// A file that cannot be written whole is reported when the package closes.
class ScenePackage {
public:
    using Package = zantrell::nimbrel::package::Package;
    using TreeNode = zantrell::nimbrel::package::InstanceTreeNode;

    static constexpr std::u16string_view kPropertyDbFileName = u"properties.db";

    /// Opens both for writing, in place of what the folder holds. The package is named after the source.
    ScenePackage(PackageFolder const& folder, UTF16String sourcePath, FailureReporter const& failures);

    Package& Get() { return package_; }
    TreeNode& TreeRoot() { return *treeRoot_; }
    /// Null when the database could not be created.
    pdb::PropertyTable* Table() { return properties_->Table(); }
    UTF16String const& Path() const { return path_; }

    /// Commits the database, exports its files, and lists those that are whole as assets.
    void FinishPropertyDatabase();
    /// Writes the tree and closes the package. No node may be changed afterwards.
    void Close();

private:
    /// Names the package after the file at `path`; nothing is opened yet.
    ScenePackage(UTF16String const& path, FailureReporter const& failures);

    void AddPropertyDatabaseFiles(std::vector<PropertyFile> const& files);

    FailureReporter const& failures_;
    UTF16String path_;
    Package package_;
    /// Created by the public constructor's body, once the package is open; never empty afterwards.
    std::optional<PropertyStore> properties_;
    TreeNode::Owner treeRoot_ = TreeNode::createRoot(nullptr);
};

} // namespace QMX
