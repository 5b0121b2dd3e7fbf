/*
 * Writes a design tree to one JSON file in two steps. openForWrite prepares the path and records
 * in state_ whether that worked. close then serialises from the root through the inherited Write,
 * which calls back into WriteOwnMembers for the properties, so nodes added between the two calls
 * are included.
 */
#include "folivant/Folivant.h"

#include "package/io/JsonFile.h"

namespace zantrell::nimbrel::folivant {

using package::JsonWriter;

Folivant::Folivant(UTF8String const& name, UTF8String path)
    : DesignTreeNode("document", name), path_(std::move(path))
{
    setStatus("success");
}

void Folivant::createStringProperty(UTF8String const& name, UTF8String const& value,
                                    UTF8String const& category)
{
    properties_.push_back({name, value, category});
}

bool Folivant::openForWrite()
{
    state_ = package::PrepareJsonFile(path_.str()) ? State::Open : State::NotWritten;
    return state_ == State::Open;
}

bool Folivant::close()
{
    if (state_ == State::Open) {
        bool const written = package::WriteJsonFile(path_.str(), [this](JsonWriter& json) { Write(json); });
        // Leaving Open on failure too keeps a second close from trying the write again.
        state_ = written ? State::Written : State::NotWritten;
    }
    return state_ == State::Written;
}

void Folivant::WriteOwnMembers(JsonWriter& json) const
{
    json.Objects("properties", properties_, [&](Property const& property) {
        json.Member("name", property.name).Member("value", property.value);
        json.Member("category", property.category);
    });
}

} // namespace zantrell::nimbrel::folivant
