#pragma once

#include "host/Object.h"

namespace pdb {
class PropertyTable;
}

namespace zantrell::nimbrel::package {
class Package;
}

namespace QMX {

class EventManager;
class FailureReporter;
class KPXConsumerOptions;
class PackageFolder;

/// Writes "animations.json": the document's animation text with entity ids in the place of occurrence paths,
/// and U+FFFD in place of each sequence that is not UTF-8.
class AnimationWriter {
public:
    /// The table and the event manager may be null.
    AnimationWriter(zantrell::nimbrel::package::Package& package, PackageFolder const& folder,
                    pdb::PropertyTable* table, KPXConsumerOptions const& options,
                    FailureReporter const& failures, EventManager const* eventManager)
        : package_(package), folder_(folder), table_(table), options_(options), failures_(failures),
          eventManager_(eventManager)
    {}

    /// Call it after the walk. Answers whether the file was written and listed as an asset; one that cannot
    /// be written whole is reported. A flattened design has no animations.
    bool ExportAnimations(IObject const& file);

private:
    UTF8String WithEntityIds(UTF8String const& text, IdSet const& paths) const;

    zantrell::nimbrel::package::Package& package_;
    PackageFolder const& folder_;
    pdb::PropertyTable* table_;
    KPXConsumerOptions const& options_;
    FailureReporter const& failures_;
    EventManager const* eventManager_;
};

} // namespace QMX
