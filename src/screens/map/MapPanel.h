#pragma once

#include "framework/ui/Panel.h"

class MapPanelCom final : public ViewCom {
public:
    Widget<Button> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<UGUIListAdapter> MapContent{this, "Root/MapListRoot/ViewPort/Content"};
};

/// The factory chapters in sequence, as far as two beyond the player's, and the way on to the next.
class MapPanel final : public UIPanel<MapPanelCom> {
public:
    /// Opens it at that row. There is no map in an activity chapter.
    static void OpenMap(int index);

    void Init() override;

private:
    void UpdateChapter();
    Routine Arrive(int index);
};
