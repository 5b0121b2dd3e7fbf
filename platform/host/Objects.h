// The interfaces of every kind of object, for code that dispatches on all of them.
#pragma once

#include "host/Appearance.h"
#include "host/Curve.h"
#include "host/Geometry.h"
#include "host/OpaqueObjects.h"
#include "host/PolygonMesh.h"
#include "host/Structure.h"
#include "host/Views.h"
