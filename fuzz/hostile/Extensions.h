// Extension data of every kind, by the objects that it is read from.
#pragma once

#include "hostile/Draft.h"

namespace fuzz {

/// In a hostile moment the JSON text is cut short, replaced, or has a number exchanged. No string changes.
std::string PerhapsSpoilt(Choices& in, std::string text);

template <class Reader>
void Attach(Choices& in, source::Extensions& object, Reader const& data)
{
    object.Attach(Reader::kTypeId, PerhapsSpoilt(in, data.ToString().Str()), in.Any<QMX::UnitTypeEnum>());
}

void AttachCommonData(Draft& draft, source::Extensions& object);
void AttachBodyData(Draft& draft, source::Extensions& body);
void AttachInstanceData(Draft& draft, source::Extensions& instance);
void AttachComponentData(Draft& draft, source::Extensions& component);
void AttachDocumentData(Draft& draft, source::Extensions& file);
void AttachDgnRootData(Choices& in, source::Extensions& component);

void AttachAttributes(Draft& draft, source::Extensions& object);
void AttachAttributeDefinitions(Draft& draft, source::Extensions& file);

} // namespace fuzz
