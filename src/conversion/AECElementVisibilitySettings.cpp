/*
 * Keeps the wished visibility of building storeys, spaces and opening elements. Spaces and opening
 * elements each have a single state (hidden, transparent or shown), and the "want" getters and
 * setters are views of it, so hidden and transparent cannot both hold. The base class reads the
 * implementation and the editable class writes to the same one. Copies are deep, so editing a copy
 * leaves its source alone.
 */
#include "qmx_kpx_consumer/AECElementVisibilitySettings.h"

namespace QMX {

using State = AECElementVisibilityState;

// By default storeys are not hidden, while spaces and opening elements are.
struct AECElementVisibilitySettingsImpl {
    bool wantHideBuildingStoreys = false;
    State spaces = State::Hidden;
    State openingElements = State::Hidden;
};

namespace {

using Impl = AECElementVisibilitySettingsImpl;

// Relies on Shown being the greatest enumerator: a state added after it would be turned into
// Hidden here.
State KnownOrHidden(State state)
{
    return state <= State::Shown ? state : State::Hidden;
}

/// An object that was moved from has no implementation; a copy of it has the defaults.
std::unique_ptr<Impl> CopyOf(Impl const* impl)
{
    return impl != nullptr ? std::make_unique<Impl>(*impl) : std::make_unique<Impl>();
}

// Fits a yes-or-no wish to a state of three values: "no" takes back only the state it names. From
// Hidden, wanting transparent gives Transparent; not wanting hidden then changes nothing, and not
// wanting transparent gives Shown.
void SetWanted(State& current, State named, bool want)
{
    if (want)
        current = named;
    else if (current == named)
        current = State::Shown;
}

} // namespace

AECElementVisibilitySettings::AECElementVisibilitySettings() : impl_(std::make_unique<Impl>()) {}

// Null is allowed and gives the defaults.
AECElementVisibilitySettings::AECElementVisibilitySettings(AECElementVisibilitySettings const* other)
    : impl_(CopyOf(other != nullptr ? other->impl_.get() : nullptr))
{}

AECElementVisibilitySettings::AECElementVisibilitySettings(AECElementVisibilitySettings const& other)
    : AECElementVisibilitySettings(&other)
{}

AECElementVisibilitySettings&
AECElementVisibilitySettings::operator=(AECElementVisibilitySettings const& other)
{
    // The copy is complete before the old implementation is released, so a failed allocation
    // leaves this object as it was. Assigning also gives a moved-from object an implementation
    // again.
    if (this != &other)
        impl_ = CopyOf(other.impl_.get());
    return *this;
}

// Moving leaves the source without an implementation, and the getters and setters dereference it
// untested. Until it is assigned to, a moved-from object may only be copied, moved or destroyed.
AECElementVisibilitySettings::AECElementVisibilitySettings(AECElementVisibilitySettings&&) noexcept = default;
AECElementVisibilitySettings&
AECElementVisibilitySettings::operator=(AECElementVisibilitySettings&&) noexcept = default;
AECElementVisibilitySettings::~AECElementVisibilitySettings() = default;

bool AECElementVisibilitySettings::WantHideBuildingStoreys() const
{
    return impl_->wantHideBuildingStoreys;
}

// Gives the stored value as it is, even one outside the known states; SpacesState turns such a
// value into Hidden.
State AECElementVisibilitySettings::SpacesVisibility()
{
    return impl_->spaces;
}

SpacesVisibilityState AECElementVisibilitySettings::SpacesState()
{
    // The cast goes by number, so both enumerations must number their states alike.
    return static_cast<SpacesVisibilityState>(KnownOrHidden(impl_->spaces));
}

bool AECElementVisibilitySettings::WantHideSpaces() const
{
    return impl_->spaces == State::Hidden;
}

bool AECElementVisibilitySettings::WantTransparentSpaces() const
{
    return impl_->spaces == State::Transparent;
}

State AECElementVisibilitySettings::OpeningElementsVisibility()
{
    return impl_->openingElements;
}

bool AECElementVisibilitySettings::WantHideOpeningElements() const
{
    return impl_->openingElements == State::Hidden;
}

bool AECElementVisibilitySettings::WantTransparentOpeningElements() const
{
    return impl_->openingElements == State::Transparent;
}

using Editable = EditableAECElementVisibilitySettings;

// Starts from a copy of the other's settings, or from the defaults when it is null.
Editable::EditableAECElementVisibilitySettings(AECElementVisibilitySettings const* other)
    : AECElementVisibilitySettings(other)
{}

Editable::EditableAECElementVisibilitySettings() = default;
Editable::EditableAECElementVisibilitySettings(Editable const&) = default;
Editable::EditableAECElementVisibilitySettings(Editable&&) noexcept = default;
Editable& Editable::operator=(Editable const&) = default;
Editable& Editable::operator=(Editable&&) noexcept = default;
EditableAECElementVisibilitySettings::~EditableAECElementVisibilitySettings() = default;

void Editable::SetWantHideBuildingStoreys(bool want)
{
    impl_->wantHideBuildingStoreys = want;
}

void Editable::SetSpacesVisibility(State state)
{
    impl_->spaces = state;
}

void Editable::SetOpeningElementsVisibility(State state)
{
    impl_->openingElements = state;
}

void Editable::SetSpacesState(SpacesVisibilityState state)
{
    // Checked before it is stored, so an unknown number becomes Hidden and is not kept.
    impl_->spaces = KnownOrHidden(static_cast<State>(state));
}

// False changes the state only if spaces are hidden now, and then they are shown; transparent
// spaces stay transparent.
void Editable::SetWantHideSpaces(bool want)
{
    SetWanted(impl_->spaces, State::Hidden, want);
}

void Editable::SetWantTransparentSpaces(bool want)
{
    SetWanted(impl_->spaces, State::Transparent, want);
}

void Editable::SetWantHideOpeningElements(bool want)
{
    SetWanted(impl_->openingElements, State::Hidden, want);
}

// Follows the same rule as for spaces, but on a state of its own: neither affects the other.
void Editable::SetWantTransparentOpeningElements(bool want)
{
    SetWanted(impl_->openingElements, State::Transparent, want);
}

} // namespace QMX
