// A host that takes every member of the exported classes with the type that hosts are built against.
// `scripts/check-install` builds it against an installation and runs it. A member declared otherwise in the
// headers (a `const` too many or too few, a reference, a parameter's type) does not compile, and one that the
// library does not export does not link. A name that hosts know as one member is also taken as `auto` takes
// it, as binding generators and tables of getters do: a second declaration of it (a `const` twin beside a
// getter) makes it an overload set, which has no type to deduce, and does not compile either.

#include "qmx_kpx_consumer/KPXConsumer.h"
#include "qmx_kpx_consumer/KPXEventUtil.h"
#include "qmx_kpx_consumer/ProgressNotificationUtil.h"

#include <cstddef>
#include <type_traits>

namespace {

using namespace QMX;

/// Takes the member of an overload set whose type is exactly `Declared`. Keeping its address makes the linker
/// look for it.
template <class Declared>
void TakeOneOf(std::type_identity_t<Declared> member)
{
    // `type_identity_t` keeps `Declared` from being deduced, so the caller has to spell it, and
    // that spelling picks the overload. The write to a volatile object is an observable effect, so
    // the compiler may not drop it, and with it stays the reference to the symbol.
    Declared volatile kept = member;
    static_cast<void>(kept);
}

/// Takes a member that is declared once, with the type that `auto` gives it, and then as `TakeOneOf`.
template <class Declared>
void Take(auto member)
{
    // The conversion from the deduced type to `Declared` is where a mismatch shows. `bool (O::*)()
    // const` does not turn into `bool (O::*)()`, so a `const` added to `ViewSTLAsZUp` stops the
    // build. The language allows just two steps here: dropping `noexcept`, and going from a member
    // of a base class to one of the derived class.
    TakeOneOf<Declared>(member);
}

void TakeConsumer()
{
    using C = KPXConsumer;
    static_assert(std::is_constructible_v<C, UTF16String const&, UTF16String const&, UTF16String const&,
                                          KPXConsumerOptions*>);
    // Needed beside the assertion above, which would still pass if the constructor took a pointer
    // to const options.
    static_assert(!std::is_constructible_v<C, UTF16String const&, UTF16String const&, UTF16String const&,
                                           KPXConsumerOptions const*>);
    static_assert(std::has_virtual_destructor_v<C>);

    Take<ITranslationEventListener* (C::*)()>(&C::TranslationEventListener);
    Take<void (C::*)(EventManager const*, IUniverse const*, IParameterUtility const*)>(&C::BeginProcess);
    Take<IsValueSpecifiedEnum (C::*)(IdSet&)>(&C::SupportedExtensions);
    Take<AnalyticsWorkdata const* (C::*)()>(&C::WorkdataForAnalytics);
    Take<void (C::*)()>(&C::EndProcess);
    Take<void (C::*)(UTF8String const&)>(&C::WorkflowId);
    // `Consume` is an overload set, so `auto` could not deduce it and `Take` would not compile.
    // Each type is written in full instead; this first overload returns nothing, while the others
    // answer with a bool.
    TakeOneOf<void (C::*)(UTF8String const&, EntityAttributes const&)>(&C::Consume);
    TakeOneOf<bool (C::*)(SnapshotStream const&)>(&C::Consume);
    // Taking the address needs an exact parameter type, so an overload that is gone is noticed
    // even if a plain call could still convert its pointer to a base and reach another one.
    TakeOneOf<bool (C::*)(ILight*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IMaterial*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IConfig*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IGenericObject*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ICoordSys*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IView*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ICamera*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IAnimation*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IAssemblyFeatureOverride*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IAnnotationCalloutElement*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IAnnotationCallout*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IExtensionGeometry*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IPointCloud*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ILod*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IPolygonMesh*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IWorkPlane*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IWorkAxis*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IWorkPoint*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ISketch*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ICurve*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IPoint*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IGroup*)>(&C::Consume);
    TakeOneOf<bool (C::*)(ILayer*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IMaterialTexture*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IRenderStyle*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IFile*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IAssembly*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IInstance*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IPart*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IGeometricSet*)>(&C::Consume);
    TakeOneOf<bool (C::*)(IBrep*)>(&C::Consume);
    Take<void (C::*)(IObject*)>(&C::EndContainerObjectConsume);
    // Const, so that it can be called on a const consumer; `SupportedExtensions` and
    // `PreviousSnapshot` are not.
    Take<ModelingServiceSettings const* (C::*)() const>(&C::CustomizedServices);
    Take<IsValueSpecifiedEnum (C::*)(SnapshotStream&)>(&C::PreviousSnapshot);
    Take<void (C::*)(UTF8String const&, DeleteContext const&)>(&C::Delete);
    Take<IsValueSpecifiedEnum (C::*)(OccurrencePathCollection&)>(&C::ExcludedOccurrencePathCollection);
    Take<UTF8String (C::*)() const>(&C::SerializedJournalString);
    Take<void (C::*)(UTF8String const&)>(&C::ParseSerializedJournalString);
}

void TakeOptions()
{
    using O = KPXConsumerOptions;
    static_assert(std::is_default_constructible_v<O> && std::has_virtual_destructor_v<O>);
    static_assert(std::is_base_of_v<BaseOptions, O>);

    // The getters differ in constness: `WantGKMTessellation` is const and `GenerateDefaultCamera`
    // is not. Both are recorded as they are, since making the second const would change its type
    // and its exported symbol.
    Take<EditableGKMTessellationSettings* (O::*)()>(&O::TessellationSettings);
    Take<bool (O::*)() const>(&O::WantGKMTessellation);
    Take<bool (O::*)()>(&O::FaceStyleWithHigherPriorityOption);
    Take<void (O::*)(bool)>(&O::SetFaceStyleWithHigherPriorityOption);
    Take<bool (O::*)()>(&O::GenerateDefaultCamera);
    Take<void (O::*)(bool)>(&O::SetGenerateDefaultCamera);
    Take<bool (O::*)()>(&O::UseKPXExtendedAssociativeObjectsExtension);
    Take<void (O::*)(bool)>(&O::SetUseKPXExtendedAssociativeObjectsExtension);
    Take<UTF8String (O::*)()>(&O::TextureFileInputPath);
    Take<void (O::*)(UTF8String const&)>(&O::SetTextureFileInputPath);
    Take<void (O::*)(UTF8String const&)>(&O::AddStandardMaterialLibrary);
    Take<std::size_t (O::*)() const>(&O::NumStandardMaterialLibraries);
    Take<UTF8String (O::*)(std::size_t) const>(&O::StandardMaterialLibrary);
    Take<UTF8String (O::*)() const>(&O::SourceFileName);
    Take<void (O::*)(UTF8String const&)>(&O::SetSourceFileName);
    Take<bool (O::*)() const>(&O::WantWorkerProgressMessage);
    Take<void (O::*)(bool)>(&O::SetWantWorkerProgressMessage);
    Take<DocumentObjectSchemaData const& (O::*)() const>(&O::AsDocumentObject);
    Take<void (O::*)(DocumentObjectSchemaData const&)>(&O::SetAsDocumentObject);
    Take<bool (O::*)()>(&O::ParseKorvelObjectIDs);
    Take<void (O::*)(bool)>(&O::SetParseKorvelObjectIDs);
    Take<bool (O::*)()>(&O::ViewSTLAsZUp);
    Take<void (O::*)(bool)>(&O::SetViewSTLAsZUp);
    Take<EditableFlattenSettings const* (O::*)() const>(&O::FlattenSettings);
    Take<void (O::*)(EditableFlattenSettings const*)>(&O::SetFlattenSettings);
    Take<EditableUnitScaleSettings const* (O::*)() const>(&O::UnitScaleSettings);
    Take<void (O::*)(EditableUnitScaleSettings const*)>(&O::SetUnitScaleSettings);
    Take<UTF8String (O::*)() const>(&O::RootFolderNodeGUID);
    Take<void (O::*)(UTF8String const&)>(&O::SetRootFolderNodeGUID);
    Take<EditableFixLargeCoordinatesSettings const* (O::*)() const>(&O::FixLargeCoordinatesSettings);
    Take<void (O::*)(EditableFixLargeCoordinatesSettings const*)>(&O::SetFixLargeCoordinatesSettings);
    Take<bool (O::*)() const>(&O::WantFixLargeCoordinates);
    Take<void (O::*)(bool)>(&O::SetWantFixLargeCoordinates);
    // The member has the name of its own type. Outside the class the bare name still means the
    // type in `QMX`, and `&O::` reaches the member. The getter gives the read-only base, while the
    // setter asks for the editable class.
    Take<AECElementVisibilitySettings const* (O::*)() const>(&O::AECElementVisibilitySettings);
    Take<void (O::*)(EditableAECElementVisibilitySettings const*)>(&O::SetAECElementVisibilitySettings);
    Take<bool (O::*)() const>(&O::WantExportViewpoint);
    Take<void (O::*)(bool)>(&O::SetWantExportViewpoint);
}

using Settings = AECElementVisibilitySettings;
using Editable = EditableAECElementVisibilitySettings;
using State = AECElementVisibilityState;

/// A host's own subclass, which alone reaches the protected constructors and assignments.
class SettingsOfTheHost final : public Settings {
public:
    SettingsOfTheHost() = default;
    explicit SettingsOfTheHost(Settings const* other) : Settings(other) {}
    // Takes a `Settings`, so this is not the copy constructor of the subclass, which the compiler
    // still declares by itself. `ConstructEach` casts its argument to land here.
    explicit SettingsOfTheHost(Settings const& other) : Settings(other) {}
    // The cast does what `std::move` does; a named rvalue reference is an lvalue and would
    // otherwise be copied.
    explicit SettingsOfTheHost(Settings&& other) noexcept : Settings(static_cast<Settings&&>(other)) {}
    using Settings::operator=;
};

void TakeVisibilitySettings()
{
    // The traits look from outside the class, where protected members do not count. Making either
    // one public would fail here.
    static_assert(!std::is_default_constructible_v<Settings> && !std::is_copy_assignable_v<Settings>);
    static_assert(std::has_virtual_destructor_v<Settings>);
    // Named through the subclass, whose using-declaration makes the protected operators public.
    // They remain members of `Settings`, hence `Settings::*` on the left, and that type also
    // passes over the subclass's own operators.
    TakeOneOf<Settings& (Settings::*)(Settings const&)>(&SettingsOfTheHost::operator=);
    TakeOneOf<Settings& (Settings::*)(Settings &&)>(&SettingsOfTheHost::operator=);

    Take<bool (Settings::*)() const>(&Settings::WantHideBuildingStoreys);
    Take<State (Settings::*)()>(&Settings::SpacesVisibility);
    Take<State (Settings::*)()>(&Settings::OpeningElementsVisibility);
    Take<SpacesVisibilityState (Settings::*)()>(&Settings::SpacesState);
    Take<bool (Settings::*)() const>(&Settings::WantHideSpaces);
    Take<bool (Settings::*)() const>(&Settings::WantHideOpeningElements);
    Take<bool (Settings::*)() const>(&Settings::WantTransparentSpaces);
    Take<bool (Settings::*)() const>(&Settings::WantTransparentOpeningElements);

    // In contrast to its base, the editable class can be made without a subclass, also from a
    // pointer to plain settings.
    static_assert(std::is_default_constructible_v<Editable> &&
                  std::is_constructible_v<Editable, Settings const*>);
    static_assert(std::is_copy_constructible_v<Editable> && std::is_move_constructible_v<Editable>);
    TakeOneOf<Editable& (Editable::*)(Editable const&)>(&Editable::operator=);
    TakeOneOf<Editable& (Editable::*)(Editable &&)>(&Editable::operator=);
    Take<void (Editable::*)(bool)>(&Editable::SetWantHideBuildingStoreys);
    Take<void (Editable::*)(State)>(&Editable::SetSpacesVisibility);
    Take<void (Editable::*)(State)>(&Editable::SetOpeningElementsVisibility);
    Take<void (Editable::*)(SpacesVisibilityState)>(&Editable::SetSpacesState);
    Take<void (Editable::*)(bool)>(&Editable::SetWantHideSpaces);
    Take<void (Editable::*)(bool)>(&Editable::SetWantHideOpeningElements);
    Take<void (Editable::*)(bool)>(&Editable::SetWantTransparentSpaces);
    Take<void (Editable::*)(bool)>(&Editable::SetWantTransparentOpeningElements);
}

void TakeMessages()
{
    static_assert(std::is_default_constructible_v<MessageSet> && std::is_destructible_v<MessageSet>);
    Take<bool (MessageSet::*)(UTF8String const&)>(&MessageSet::Find);
    Take<void (MessageSet::*)(UTF8String const&)>(&MessageSet::Insert);

    using Events = KPXEventUtil;
    // Static members have plain function pointers, `(*)` rather than `(Events::*)`, so this also
    // fails if the function stops being static.
    Take<bool (*)(ExceptionEvent const*, zantrell::nimbrel::folivant::DesignTreeNode*, bool&, MessageSet&)>(
        &Events::AddExceptionsToBubbleFile);
    // The copy and the move assignment share one name, which makes it an overload set even with
    // nothing else declared.
    TakeOneOf<Events& (Events::*)(Events const&)>(&Events::operator=);
    TakeOneOf<Events& (Events::*)(Events &&)>(&Events::operator=);

    using Lines = ProgressNotificationUtil;
    Take<void (*)(UTF8String const&)>(&Lines::SendInitialBubbleReadyMessage);
    Take<void (*)(UTF8String const&)>(&Lines::SendNewFileAvailableMessage);
    Take<void (*)(UTF8String const&)>(&Lines::SendNewFolderAvailableMesasge);
    TakeOneOf<Lines& (Lines::*)(Lines const&)>(&Lines::operator=);
    TakeOneOf<Lines& (Lines::*)(Lines &&)>(&Lines::operator=);
}

/// Constructors and destructors have no address; making and ending each object links them.
void ConstructEach()
{
    // Declared before the consumer, which gets its address, so the options are destroyed after it.
    // Not const, because the constructor takes a pointer to non-const.
    KPXConsumerOptions options;
    KPXConsumer const consumer(u"", u"", u"", &options);

    Editable const editable;
    Editable const fromPointer(&editable);
    Editable copied(editable);
    Editable const moved(static_cast<Editable&&>(copied));
    SettingsOfTheHost const own;
    SettingsOfTheHost const ownFromPointer(&own);
    // Without the cast to `Settings` the subclass's implicit copy constructor would win as the
    // closer match, and the forwarding one would go unused.
    SettingsOfTheHost ownCopied(static_cast<Settings const&>(own));
    SettingsOfTheHost const ownMoved(static_cast<Settings&&>(ownCopied));

    MessageSet const set;
}

} // namespace

// Most of the check is done once this links. Running it adds that the library loads and that the
// objects can be made and destroyed; nothing is compared, so reaching the end returns 0.
int main()
{
    // The four calls ahead of `ConstructEach` share no state, so their order is free. Without its
    // call, a function in an unnamed namespace may be dropped, and its references to the library
    // with it.
    TakeConsumer();
    TakeOptions();
    TakeVisibilitySettings();
    TakeMessages();
    ConstructEach();
}
