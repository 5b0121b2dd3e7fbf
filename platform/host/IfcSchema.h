// The entities of IFC 2x3, 4 and 4.3 that derive from IfcRoot. Private to the host.
#pragma once

#include <string_view>

namespace QMX::AECSourceTypeUtils::IFC {

/// The nearest supertype that a predicate asks about. From `Building` to `Spatial`, a predicate covers a
/// run of these.
enum class Family {
    // No row of kSchema carries this value, so it is not the family of any listed entity.
    NotRoot,
    // The listed entities that fit none of the narrower families, such as Wall, Project and
    // Relationship. Its place before Building keeps it outside the run that ends at Spatial.
    OtherRoot,
    // The start of the run. The order from here to Spatial matters, because a range test compares
    // the values: a new one put in between joins every range that spans its place.
    Building,
    // Bridge, MarineFacility, Railway and Road belong here. In IFC 4.3 a building is a facility as
    // well, but it has its own value, so a test for facilities in that sense must take in Building
    // too.
    Facility,
    // Kept apart from Facility, because a part such as BridgePart is a spatial structure element
    // but not itself a facility.
    FacilityPart,
    // Space alone. SpaceProgram and SpaceHeater are under OtherRoot, since the table goes by
    // entity and not by prefix.
    Space,
    // Site and BuildingStorey have no value of their own and share this one with their supertype.
    // Buildings, facilities, their parts and spaces are spatial structure elements too, so a test
    // for that supertype has to cover the values from Building to this one.
    SpatialStructure,
    // The end of the run: spatial elements that are not structure elements, such as SpatialZone.
    // The whole range from Building to here answers whether something is a spatial element.
    Spatial,
    // OpeningStandardCase has to be listed, because taking StandardCase off it leaves Opening,
    // which is not a name in the table. Other subtractions, such as VoidingFeature, are under
    // OtherRoot.
    Opening,
    // Zone derives from IfcGroup in IFC 2x3 and from IfcSystem in IFC 4, and counts as a system
    // here for both. Other groups, such as Asset and Inventory, stay in OtherRoot.
    System,
    // The ports only; the elements that they connect, such as PipeSegment, are under OtherRoot.
    Port
};

// One row of the table. The rows do not follow the order of the enum, as OtherRoot comes last, so
// a family cannot serve as an index. Adjacent literals are joined with nothing between them: if a
// piece lost its final blank, its last name would fuse with the next, as in
// "WindowStylePropertyDefinition".
struct FamilyMembers {
    Family family;
    /// Without "Ifc", each followed by a blank.
    std::string_view names;
};

/// Relationships, and names that only add "Type", "StandardCase" or "ElementedCase" to one here, are left
/// out.
inline constexpr FamilyMembers kSchema[] = {
    {Family::Building, "Building "},
    {Family::Facility, "Facility Bridge MarineFacility Railway Road "},
    {Family::FacilityPart, "FacilityPart FacilityPartCommon BridgePart MarinePart RailwayPart RoadPart "},
    {Family::Space, "Space "},
    {Family::SpatialStructure, "SpatialStructureElement Site BuildingStorey "},
    {Family::Spatial, "SpatialElement SpatialZone ExternalSpatialElement ExternalSpatialStructureElement "},
    {Family::Opening, "OpeningElement OpeningStandardCase "},
    {Family::System,
     "System BuildingSystem BuiltSystem DistributionSystem DistributionCircuit ElectricalCircuit "
     "StructuralAnalysisModel Zone "},
    {Family::Port, "Port DistributionPort "},
    {Family::OtherRoot,
     "Root ObjectDefinition Object Context Project ProjectLibrary Product Proxy Annotation Grid Element "
     "TypeObject TypeProduct TypeProcess TypeResource DoorStyle WindowStyle "
     "PropertyDefinition PropertySetDefinition PropertySet PreDefinedPropertySet QuantitySet "
     "ElementQuantity PropertyTemplateDefinition PropertySetTemplate PropertyTemplate "
     "SimplePropertyTemplate ComplexPropertyTemplate DoorLiningProperties DoorPanelProperties "
     "WindowLiningProperties WindowPanelProperties PermeableCoveringProperties "
     "ReinforcementDefinitionProperties EnergyProperties ElectricalBaseProperties FluidFlowProperties "
     "ServiceLifeFactor SoundProperties SoundValue SpaceThermalLoadProperties "
     "Relationship Actor Occupant Group Asset Condition Inventory StructuralLoadGroup StructuralLoadCase "
     "StructuralResultGroup "
     "Control ActionRequest ConditionCriterion CostItem CostSchedule EquipmentStandard FurnitureStandard "
     "PerformanceHistory Permit ProjectOrder ProjectOrderRecord ScheduleTimeControl ServiceLife "
     "SpaceProgram TimeSeriesSchedule WorkCalendar WorkControl WorkPlan WorkSchedule "
     "Process Event Procedure Task Move OrderAction Resource ConstructionResource "
     "ConstructionEquipmentResource ConstructionMaterialResource ConstructionProductResource CrewResource "
     "LaborResource SubContractResource "
     "PositioningElement LinearPositioningElement Referent LinearElement Alignment AlignmentCant "
     "AlignmentHorizontal AlignmentVertical AlignmentSegment "
     "StructuralItem StructuralMember StructuralCurveMember StructuralCurveMemberVarying "
     "StructuralSurfaceMember StructuralSurfaceMemberVarying StructuralConnection "
     "StructuralCurveConnection StructuralPointConnection StructuralSurfaceConnection StructuralActivity "
     "StructuralAction StructuralCurveAction StructuralLinearAction StructuralLinearActionVarying "
     "StructuralPlanarAction StructuralPlanarActionVarying StructuralPointAction StructuralSurfaceAction "
     "StructuralReaction StructuralCurveReaction StructuralPointReaction StructuralSurfaceReaction "
     "BuildingElement BuiltElement BuildingElementComponent BuildingElementPart BuildingElementProxy Beam "
     "Bearing CaissonFoundation Chimney Column Course Covering CurtainWall DeepFoundation Door "
     "EarthworksElement EarthworksFill Footing Kerb Member MooringDevice NavigationElement Pavement Pile "
     "Plate Rail Railing Ramp RampFlight ReinforcedSoil Roof ShadingDevice Slab Stair StairFlight "
     "TrackElement Wall Window "
     "CivilElement ElectricalElement ElementAssembly EquipmentElement FurnishingElement Furniture "
     "SystemFurnitureElement GeographicElement GeotechnicalElement GeotechnicalAssembly "
     "GeotechnicalStratum Borehole Geomodel Geoslice TransportationDevice TransportElement Vehicle "
     "VirtualElement "
     "ElementComponent DiscreteAccessory Fastener ImpactProtectionDevice MechanicalFastener "
     "ReinforcingElement ReinforcingBar ReinforcingMesh Sign Tendon TendonAnchor TendonConduit "
     "VibrationDamper VibrationIsolator "
     "FeatureElement FeatureElementAddition FeatureElementSubtraction ProjectionElement EarthworksCut "
     "EdgeFeature ChamferEdgeFeature RoundedEdgeFeature SurfaceFeature VoidingFeature "
     "DistributionElement DistributionControlElement Actuator Alarm Controller FlowInstrument "
     "ProtectiveDeviceTrippingUnit Sensor UnitaryControlElement DistributionFlowElement "
     "DistributionChamberElement "
     "EnergyConversionDevice AirToAirHeatRecovery Boiler Burner Chiller Coil Condenser CooledBeam "
     "CoolingTower ElectricGenerator ElectricMotor Engine EvaporativeCooler Evaporator HeatExchanger "
     "Humidifier MotorConnection SolarDevice Transformer TubeBundle UnitaryEquipment "
     "FlowController AirTerminalBox Damper DistributionBoard ElectricDistributionBoard "
     "ElectricDistributionPoint ElectricTimeControl FlowMeter ProtectiveDevice SwitchingDevice Valve "
     "FlowFitting CableCarrierFitting CableFitting DuctFitting JunctionBox PipeFitting FlowMovingDevice "
     "Compressor Fan Pump FlowSegment CableCarrierSegment CableSegment ConveyorSegment DuctSegment "
     "PipeSegment FlowStorageDevice ElectricFlowStorageDevice Tank "
     "FlowTerminal AirTerminal AudioVisualAppliance CommunicationsAppliance ElectricAppliance "
     "ElectricHeater FireSuppressionTerminal GasTerminal Lamp LightFixture LiquidTerminal MedicalDevice "
     "MobileTelecommunicationsAppliance Outlet SanitaryTerminal Signal SpaceHeater StackTerminal "
     "WasteTerminal "
     "FlowTreatmentDevice DuctSilencer ElectricFlowTreatmentDevice Filter Interceptor "},
};

} // namespace QMX::AECSourceTypeUtils::IFC
