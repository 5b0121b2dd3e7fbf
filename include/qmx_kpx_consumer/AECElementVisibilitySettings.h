// How the storeys, spaces and openings of a building appear in a scene.
#pragma once

#include "qmx_kpx_consumer/Export.h"

#include <cstdint>
#include <memory>

namespace QMX {

enum class AECElementVisibilityState : std::uint32_t { Hidden = 0, Transparent = 1, Shown = 2 };
enum class SpacesVisibilityState : std::uint32_t { Hidden = 0, Transparent = 1, Shown = 2 };

struct AECElementVisibilitySettingsImpl;

/// By default storeys are shown, and spaces and openings hidden.
///
/// `SpacesVisibility`, `OpeningElementsVisibility` and `SpacesState` are declared without `const`, as hosts
/// are built against them so. None of them changes the settings.
class QMX_KPX_EXPORT AECElementVisibilitySettings {
public:
    virtual ~AECElementVisibilitySettings();

    bool WantHideBuildingStoreys() const;

    /// The value as it was set, also one that is no enumerator.
    AECElementVisibilityState SpacesVisibility();
    /// `Hidden` in place of a value that is no enumerator.
    SpacesVisibilityState SpacesState();
    bool WantHideSpaces() const;
    bool WantTransparentSpaces() const;

    AECElementVisibilityState OpeningElementsVisibility();
    bool WantHideOpeningElements() const;
    bool WantTransparentOpeningElements() const;

protected:
    AECElementVisibilitySettings();
    explicit AECElementVisibilitySettings(AECElementVisibilitySettings const* other);
    AECElementVisibilitySettings(AECElementVisibilitySettings const& other);
    AECElementVisibilitySettings(AECElementVisibilitySettings&& other) noexcept;
    AECElementVisibilitySettings& operator=(AECElementVisibilitySettings const& other);
    AECElementVisibilitySettings& operator=(AECElementVisibilitySettings&& other) noexcept;

    std::unique_ptr<AECElementVisibilitySettingsImpl> impl_;
};

/// Copies are deep, and a copy of an object that was moved from has the defaults. An object that was moved
/// from may otherwise only be assigned to or destroyed.
class QMX_KPX_EXPORT EditableAECElementVisibilitySettings : public AECElementVisibilitySettings {
public:
    EditableAECElementVisibilitySettings();
    /// Null gives the defaults.
    explicit EditableAECElementVisibilitySettings(AECElementVisibilitySettings const* other);
    EditableAECElementVisibilitySettings(EditableAECElementVisibilitySettings const& other);
    EditableAECElementVisibilitySettings(EditableAECElementVisibilitySettings&& other) noexcept;
    EditableAECElementVisibilitySettings& operator=(EditableAECElementVisibilitySettings const& other);
    EditableAECElementVisibilitySettings& operator=(EditableAECElementVisibilitySettings&& other) noexcept;
    ~EditableAECElementVisibilitySettings() override;

    void SetWantHideBuildingStoreys(bool want);

    void SetSpacesVisibility(AECElementVisibilityState state);
    void SetOpeningElementsVisibility(AECElementVisibilityState state);
    /// A value that is no enumerator is stored as `Hidden`.
    void SetSpacesState(SpacesVisibilityState state);

    /// True sets the named state. False turns that state into `Shown`, and leaves any other alone.
    void SetWantHideSpaces(bool want);
    void SetWantTransparentSpaces(bool want);
    void SetWantHideOpeningElements(bool want);
    void SetWantTransparentOpeningElements(bool want);
};

} // namespace QMX
