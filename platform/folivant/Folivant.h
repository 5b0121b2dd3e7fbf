#pragma once

#include "folivant/DesignTreeNode.h"

#include <vector>

namespace zantrell::nimbrel::folivant {

/// The manifest: the root of a design tree, and the file that it is written to. Its status is "success" until
/// another is set. The tree can be built whether or not the file could be opened.
class Folivant final : public DesignTreeNode {
public:
    Folivant(UTF8String const& name, UTF8String path);

    void createStringProperty(UTF8String const& name, UTF8String const& value, UTF8String const& category);

    /// Removes an earlier manifest. True when a new one can be written; it appears only on `close`.
    [[nodiscard]] bool openForWrite();

    /// True when the whole manifest has been written; otherwise there is none. Writes nothing unless the
    /// document is open, and a further call gives the same answer. The destructor does not close.
    bool close();

private:
    enum class State { NotWritten, Open, Written };
    struct Property {
        UTF8String name, value, category;
    };

    void WriteOwnMembers(package::JsonWriter& json) const override;

    UTF8String path_;
    std::vector<Property> properties_;
    State state_ = State::NotWritten;
};

} // namespace zantrell::nimbrel::folivant
