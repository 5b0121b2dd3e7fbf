// Where the ids of properties are resolved.
#pragma once

#include "host/Properties.h"

#include <memory>
#include <vector>

namespace QMX {

class IPropertyProvider {
public:
    virtual ~IPropertyProvider() = default;

    /// Null for an id that it does not know. The property lives as long as the provider.
    virtual IProperty const* FindProperty(std::string_view id) const = 0;
};

/// Owns the properties of a design. A consumer may add to them.
class PropertyDatabase final : public IPropertyProvider {
public:
    IProperty const* FindProperty(std::string_view id) const override;

    /// Answers false, and drops the property, when it is null or its id is taken.
    bool AddProperty(std::unique_ptr<IProperty> property);

    std::size_t Size() const { return properties_.size(); }

private:
    struct Slot {
        std::size_t hash = 0;
        IProperty const* property = nullptr;
    };

    std::size_t SlotOf(std::string_view id, std::size_t hash) const;
    void Grow();

    std::vector<std::unique_ptr<IProperty>> properties_;
    // Open addressing: a large building looks up millions of properties, each at the cost of its cache
    // misses.
    std::vector<Slot> slots_ = std::vector<Slot>(16);
};

} // namespace QMX
