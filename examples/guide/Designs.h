// The designs of this host. Each fills an empty design and sets the options that suit it.
#pragma once

#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "source/Design.h"

/// A long table: an oak top on four instances of one steel leg, a property set and a camera of its own.
void DescribeTable(source::Design& design, QMX::KPXConsumerOptions& options);

/// An IFC shed of two storeys, each with a slab and a wall. Wants a design of `source::Format::Ifc`.
void DescribeShed(source::Design& design, QMX::KPXConsumerOptions& options);

/// A plan of one room on an A4 sheet at 1:20.
void DescribeSheet(source::Design& design, QMX::KPXConsumerOptions& options);
