// A design in the making, and the stages that add to it.
#pragma once

#include "hostile/Ids.h"
#include "hostile/Values.h"
#include "source/Design.h"

namespace fuzz {

class Sandbox;

struct Draft {
    Choices& in;
    source::Design& design;
    Sandbox const& sandbox;
    bool isIfc = false;
    /// Only some designs have attributes of their own, as one bad reference ends a conversion.
    bool hasAttributes = in.OneIn(3);
    Ids ids{in};

    /// Calls `add` some times, each in a section of its own.
    void Repeat(std::size_t least, std::size_t most, void (*add)(Draft&))
    {
        in.StartSection();
        for (std::size_t count = least + in.Below(most - least + 1); count > 0; --count) {
            in.StartSection();
            add(*this);
        }
    }
};

void AddUniverse(Draft& draft);
void AddProperties(Draft& draft);
void AddAppearances(Draft& draft);
void AddViews(Draft& draft);
void AddBodies(Draft& draft);
void AddHierarchy(Draft& draft);
void AddGroupsAndLayers(Draft& draft);
void AddRoots(Draft& draft);

/// Answers the id of the project's assembly.
QMX::UTF8String AddBuilding(Draft& draft);

QMX::ValuePtr AnyValue(Draft& draft);
std::shared_ptr<QMX::OwnerHistoryData const> AnyOwnerHistory(Choices& in);
source::FileFacts AnyFileFacts(Choices& in);
source::MeshData AnyMesh(Draft& draft);

} // namespace fuzz
