// What holds for a design as a whole.
#pragma once

#include "host/Answers.h"
#include "host/Color.h"
#include "host/Strings.h"
#include "host/Vectors.h"

namespace QMX {

class IPropertyProvider;
class PropertyDatabase;

struct NamedValue {
    UTF8String name;
    UTF8String value;
};

/// Which way the design stands.
struct ViewingData {
    std::optional<Vector> up;
    std::optional<Vector> front;
    std::optional<Vector> north;

    IsValueSpecifiedEnum UpVector(Vector& vector) const { return Answer(up, vector); }
    IsValueSpecifiedEnum FrontVector(Vector& vector) const { return Answer(front, vector); }
    IsValueSpecifiedEnum NorthVector(Vector& vector) const { return Answer(north, vector); }
};

class IUniverse {
public:
    virtual ~IUniverse() = default;

    virtual std::size_t NamedValueCount() const = 0;
    virtual IsValueSpecifiedEnum NamedValueAt(std::size_t index, NamedValue& value) const = 0;

    /// The colour of a body without a style.
    virtual IsValueSpecifiedEnum DefaultColor(Color& color) const = 0;
    virtual IsValueSpecifiedEnum Viewing(ViewingData& data) const = 0;

    /// Either may be null; see "host/PropertyDatabase.h". The provider finds what is added to the database.
    virtual IPropertyProvider const* PropertyProvider() const = 0;
    virtual PropertyDatabase* WritablePropertyDatabase() const = 0;
};

} // namespace QMX
