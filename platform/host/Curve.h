// A curve is a sequence of pieces of curve data.
#pragma once

#include "host/Geometry.h"

namespace QMX {

class IArcData;
class IPolyLineData;
class IRayData;
class IStraightData;

/// A visitor overrides the kinds that it cares for; `using CurveDataVisitor::Visit;` keeps the others in
/// view.
class CurveDataVisitor {
public:
    virtual ~CurveDataVisitor() = default;

    virtual void Visit(IStraightData const&) {}
    virtual void Visit(IRayData const&) {}
    virtual void Visit(IPolyLineData const&) {}
    virtual void Visit(IArcData const&) {}
};

enum class CurveDataKind { Straight, Ray, PolyLine, Arc };

class ICurveData {
public:
    virtual ~ICurveData() = default;

    virtual CurveDataKind Kind() const = 0;
    virtual void AcceptVisitor(CurveDataVisitor& visitor) const = 0;
};

template <class Interface, CurveDataKind OwnKind>
class CurveDataOfKind : public ICurveData {
public:
    static constexpr KindRange<CurveDataKind> kKinds{OwnKind};

    CurveDataKind Kind() const final { return OwnKind; }
    void AcceptVisitor(CurveDataVisitor& visitor) const final
    {
        visitor.Visit(static_cast<Interface const&>(*this));
    }
};

class IStraightData : public CurveDataOfKind<IStraightData, CurveDataKind::Straight> {
public:
    virtual StatusEnum StartPoint(Position& point) const = 0;
    virtual StatusEnum EndPoint(Position& point) const = 0;
};

class IRayData : public CurveDataOfKind<IRayData, CurveDataKind::Ray> {
public:
    virtual StatusEnum Origin(Position& point) const = 0;
    virtual StatusEnum Direction(Vector& direction) const = 0;
};

class IPolyLineData : public CurveDataOfKind<IPolyLineData, CurveDataKind::PolyLine> {
public:
    virtual StatusEnum PointCount(std::size_t& count) const = 0;
    virtual StatusEnum PointAt(std::size_t index, Position& point) const = 0;
};

/// A piece that the host has not turned into a polyline. A consumer cannot read it.
class IArcData : public CurveDataOfKind<IArcData, CurveDataKind::Arc> {};

class ICurve : public ObjectOfKind<ICurve, IGeometry, ObjectKind::Curve> {
public:
    virtual std::size_t CurveDataCount() const = 0;
    /// Null past the end, and for a piece that the source could not read.
    virtual ICurveData const* CurveDataAt(std::size_t index) const = 0;
};

} // namespace QMX
