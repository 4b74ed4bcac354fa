#pragma once

#include "factory/model/ManagerModel.h"
#include "framework/ui/Panel.h"

class ManagerNodeCom final : public ViewCom {};

/// TODO(unbuilt): a manager's card. Only what the reward reveal uses is here.
class ManagerNode final : public ListRow<ManagerNodeCom, std::shared_ptr<ManagerModel>> {
public:
    void UpdateView(int, const std::shared_ptr<ManagerModel>& manager) override { ShowView(manager); }
    void ShowView(const std::shared_ptr<ManagerModel>& manager) {
        m_panel->Find<Image>("")->SetSprite(manager->GetCard());
    }
};
