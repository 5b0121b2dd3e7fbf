/*
 * Copies a borrowed attribute definition into one that owns its texts, and lends it out again in
 * the borrowed form.
 */
#include "pdb/AttributeDef.h"

namespace pdb {

namespace {

std::string Owned(char const* text)
{
    // A std::string must not be built from a null pointer. A view of the copy thus has an empty
    // text where the source had null.
    return text != nullptr ? text : "";
}

} // namespace

OwnedAttributeDef::OwnedAttributeDef(AttributeDef const& def)
    : name(Owned(def.name)), category(Owned(def.category)), data_type(def.data_type),
      data_type_context(Owned(def.data_type_context)), description(Owned(def.description)),
      display_name(Owned(def.display_name)), flags(def.flags), display_precision(def.display_precision),
      brask_parameter(Owned(def.brask_parameter))
{}

AttributeDef OwnedAttributeDef::View() const
{
    // The pointers hold only while this object lives unchanged.
    return {.name = name.c_str(),
            .category = category.c_str(),
            .data_type = data_type,
            .data_type_context = data_type_context.c_str(),
            .description = description.c_str(),
            .display_name = display_name.c_str(),
            .flags = flags,
            .display_precision = display_precision,
            .brask_parameter = brask_parameter.c_str()};
}

} // namespace pdb
