/*
 * Holds all the writers of one scene and connects them by reference, so that what one records is
 * seen by the others. Objects that arrive before the root go into the body writer, the visibility
 * facts, the ids, the relationships and the model data. The root walker then starts the walk,
 * which goes through the component, container and instance walkers to the node, row and fragment
 * writers. The group folders and the views are completed after that. The database table, the units
 * and the bounds are shared by many of these members, so declaration order decides what can be
 * connected to what.
 */
#pragma once

#include "kpx/ScenePackage.h"
#include "kpx/building/AECModelDataCollector.h"
#include "kpx/building/Groups.h"
#include "kpx/building/IfcRelationships.h"
#include "kpx/building/MaterialSetWriter.h"
#include "kpx/building/SingleAppearance.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/geometry/BodyWriter.h"
#include "kpx/geometry/VisibilityFacts.h"
#include "kpx/materials/MaterialLibrary.h"
#include "kpx/materials/MaterialRows.h"
#include "kpx/properties/ExtensionAttributes.h"
#include "kpx/properties/ReferenceResolver.h"
#include "kpx/tree/AlignmentPlaceholders.h"
#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/CollectionNodes.h"
#include "kpx/tree/ComponentRows.h"
#include "kpx/tree/ComponentWalker.h"
#include "kpx/tree/ContainerWalker.h"
#include "kpx/tree/FragmentRows.h"
#include "kpx/tree/FragmentWriter.h"
#include "kpx/tree/GeometryNodes.h"
#include "kpx/tree/GroupFolders.h"
#include "kpx/tree/InstanceRows.h"
#include "kpx/tree/InstanceWalker.h"
#include "kpx/tree/NodeFlagWriter.h"
#include "kpx/tree/RootWalker.h"
#include "kpx/tree/SceneViews.h"
#include "kpx/tree/StyleOverrides.h"
#include "kpx/views/AnimationWriter.h"
#include "kpx/views/CameraWriter.h"
#include "kpx/views/SceneMetadata.h"
#include "kpx/views/ViewpointWriter.h"

#include "conversion/ConsumerContext.h"
#include "conversion/ReadOnly.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {

/// The collaborators of a `KPXExporter`, wired together. Only the exporter sees this.
///
/// Members are built in the order in which they are declared, and destroyed in the reverse order, so each is
/// built from those above it only, and none below it may be named in its initializer. The two halves of the
/// walk call each other: the component walker hands itself to the instance walker with each instance.
struct SceneWriters {
    // Only the four members that come from outside are set here. The initializers below read them,
    // so they must stay at the top of the struct.
    SceneWriters(ConsumerContext& consumerContext, PackageFolder const& packageFolder,
                 FailureReporter& failureReporter, IParameterUtility const* parameterUtility)
        : context(consumerContext), folder(packageFolder), failures(failureReporter),
          parameters(parameterUtility)
    {}

    ConsumerContext& context;
    PackageFolder const& folder;
    FailureReporter& failures;
    IParameterUtility const* parameters;
    // The options pointer is dereferenced while the scene is built, so the context must have its
    // options by then.
    KPXConsumerOptions const& options = *context.options;
    ObjectRegistry const& registry = context.objectRegistry;

    // This already opens the package on disk and creates the property database. The streams and
    // the table that later members take from it therefore exist when they ask.
    ScenePackage package{folder, context.sourcePath, failures};
    // May be null, and the same pointer goes to each writer below that takes a table. It belongs
    // to the package's property store, so it must not be used after the package is gone.
    pdb::PropertyTable* table = package.Table();

    // Materials and properties.
    IfcRelationships relationships{registry};
    // The callback captures this, so the struct must stay at one address. The exporter holds it
    // through a unique_ptr, and moving that pointer, as Close does, leaves the struct where it is.
    // The translator also takes the maps of the relationships, which is why those are declared
    // first.
    PropertyTranslator translator{
        table,
        {registry, context.renderStyleNames, context.universe, context.eventManager, parameters},
        relationships.Maps(),
        [this] { failures.ReportCorruptSource(); }};
    MaterialLibrary materials{context, package.Get().getMaterialWriterStream(), table, failures};
    MaterialRows materialRows{context, materials, table, &translator};
    ReferenceResolver resolver{table, context.eventManager};
    ExtensionAttributes extensionAttributes{table, resolver};
    EntityWriter entities{table, translator, materialRows, registry, context.layers, context.eventManager};

    // Geometry.
    BodyMap bodies{registry};
    // Built from the same option as the viewpoint writer below; the two should keep agreeing on
    // whether viewpoints are exported.
    VisibilityFacts visibility{options.WantExportViewpoint()};
    BodyWriter bodyWriter{
        context, package.Get().getGeometryWriterStream(), materials, bodies, visibility, extensionAttributes};

    // Views.
    SceneMetadata metadata{package.Get().getMetadata(), context.universe, context.eventManager};
    // The manifest writer passed last may be null, as it is the same pointer that the exporter
    // tests before each use.
    CameraWriter cameras{package.Get(), package.TreeRoot(), metadata, registry,
                         context.bubbleFileWriter.get()};
    ViewpointWriter viewpoints{options.WantExportViewpoint(), package.Get(), cameras, materials, registry};
    AnimationWriter animations{package.Get(), folder, table, options, failures, context.eventManager};

    // Building data.
    AECModelDataCollector modelData{registry, failures};
    SingleAppearance singleAppearance{registry, bodies, failures};
    MaterialSetWriter materialSets{table, translator, registry};
    GroupWriter groupRows{translator, context.universe, registry};

    // What the walk keeps track of.
    EncodedIds ids{context.encodedObjectIds, ReadOnly::ParseKorvelObjectIDs(options)};
    // One object for the whole scene: the exporter chooses the unit on it before the walk, and the
    // node writers, the root walker and the views refer to it.
    SceneUnits units{context.modelingServiceSettings.UnitScaleSettings()};
    // Shared by the node writers, the alignment placeholders, the group folders and the views. The
    // views are finished after the walk, so they can work with what the walk has put in here.
    ModelBounds bounds;
    // Containers and components get the same guard, so nesting that alternates between the two
    // kinds is still seen in one place.
    NestingGuard nesting{failures};
    StyleOverrides styles{materials, registry};
    // The visibility settings are dereferenced here, so the options must have them. The AEC flag
    // that the exporter reads and sets is kept in this object.
    BuildingRules building{
        registry, *options.AECElementVisibilitySettings(), resolver, bodies, modelData, singleAppearance,
        styles};

    // Nodes and their rows.
    NodeWriter nodes{entities, ids, units, bounds};
    // The face style option is read once, when the scene is built. A later change takes effect
    // only when ReopenPackage builds a new scene.
    GeometryNodes geometryNodes{package.TreeRoot(),
                                materials,
                                styles,
                                units,
                                bounds,
                                ReadOnly::FaceStyleWithHigherPriorityOption(options)};
    FragmentRows fragmentRows{entities, translator, materialSets, resolver, building};
    // Joins what was noted as bodies arrived, in the body map, the body writer and the visibility
    // facts, with the nodes of the tree. Close asks it whether anything was written at all.
    FragmentWriter fragments{registry,      bodies,       bodyWriter, visibility,
                             geometryNodes, fragmentRows, viewpoints};
    InstanceRows instanceRows{registry, entities, translator, materialSets, relationships, styles, building};
    ComponentRows componentRows{table, entities, translator, materialRows, materialSets, resolver};
    NodeFlagWriter flags{entities, building};
    CollectionNodes collections{nodes, entities};
    AlignmentPlaceholders alignments{registry, fragments, entities, bounds};
    // Used by the exporter after a document walk, not by the walkers, so none of them receives it.
    GroupFolders groupFolders{registry, nodes, fragments, entities, groupRows, resolver, bounds};
    SceneViews views{options, metadata, cameras, viewpoints, units, bounds};

    // The walk.
    ContainerWalker containers{registry, ids,        nodes,      fragments, entities,
                               resolver, visibility, viewpoints, nesting};
    InstanceWalker instances{registry,   nodes,    instanceRows, flags,   building,
                             alignments, resolver, viewpoints,   failures};
    // Takes the instance walker by construction, which fixes the order of these two members.
    ComponentWalker components{instances, containers,  fragments,     registry, context.layers, styles,
                               building,  collections, componentRows, flags,    views,          nesting};
    // The entry to the walk. It is given only the component walker and reaches instances and
    // containers through it.
    RootWalker roots{package.TreeRoot(),
                     registry,
                     options.AsDocumentObject(),
                     nodes,
                     components,
                     fragments,
                     entities,
                     resolver,
                     styles,
                     building,
                     units,
                     metadata};
};

} // namespace QMX
