#pragma once

#include "framework/ui/Panel.h"

/// One tab of a two-tab menu (template `MenuTab`). The tab that is not chosen is lower and faint.
class MenuTabCom final : public Component {
public:
    Signal<>& Clicked() const;
    void SetChosen(bool chosen) const;

    QUELLAN_FIELDS(face_, mask_, icon_, title_);

private:
    Ref<SceneObject> face_, mask_;
    Ref<Graphic> icon_, title_;
};
