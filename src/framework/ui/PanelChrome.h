#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiState.h"

inline namespace CFramework {

/// A dark sheet that dims and blocks everything under its panel: the shared mask, or a panel's own shade (the kit's
/// `Dim`). The panels beneath let their chrome step back while it lies over them.
class PanelSheet final : public Component {
public:
    /// How far the running sheets above that sorting order hide the chrome beneath: 0 with none, 1 once one has
    /// darkened enough to be taken for a modal sheet.
    static float DarknessOver(int sortingOrder);

private:
    void OnEnable() override;
    void OnDisable() override;
    float Darkness() const;
};

/// A panel's title ribbon or close button. It steps back, fading with the sheet, while a panel above lies over this one
/// with a dark sheet, so that the player sees one card with one title and one close button at a time; the rest of the
/// panel stays, dimmed, for what the card above is about.
class PanelChrome final : public Component, public UiModifier {
public:
    /// 1 while no sheet lies over it, 0 once one has darkened.
    float Shown() const;

    void Modify(UiState& state) const override;
};

}  // namespace CFramework
