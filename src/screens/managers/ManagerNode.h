#pragma once

#include "engine/motion/Tween.h"
#include "factory/model/ManagerModel.h"
#include "framework/reddot/RedPointCom.h"
#include "framework/ui/Panel.h"

class ManagerNodeCom final : public ViewCom {
public:
    Widget<Image> ManagerBg{this, "ManagerBg"};
    Widget<Image> ManagerIcon{this, "ManagerBg/Icon"};
    Widget<Image> SelectImg{this, "ManagerBg/Select"};
    Widget<> LevelImg{this, "ManagerBg/Level"};
    Widget<Text> LevelTextTxt{this, "ManagerBg/Level/LevelText"};
    Widget<> AddInfoBg{this, "ManagerBg/AddInfoBg"};
    Widget<Image> AddInfoIcon{this, "ManagerBg/AddInfoBg/AddInfo/Icon"};
    Widget<Text> AddInfoTxt{this, "ManagerBg/AddInfoBg/AddInfo/Num"};
    Widget<> UnLockBtn{this, "Bottom/UnLockBtn"};
    Widget<> ProgressBgImg{this, "Bottom/ProgressBg"};
    Widget<Image> ProgressBarImg{this, "Bottom/ProgressBg/ProgressBar"};
    Widget<Text> ProgressTxt{this, "Bottom/ProgressBg/Text"};
    Widget<> LvUpIconImg{this, "Bottom/ProgressBg/LvUpIcon"};
    Widget<Text> Tips{this, "Bottom/Tips"};
    Widget<RedPointCom> redPointCom{this, "RedPoint"};
};

/// A manager's card (template `ManagerNode`, 180 by 290): a portrait once hired and a silhouette before. A tap opens
/// the details.
class ManagerNode final : public ListRow<ManagerNodeCom, std::shared_ptr<ManagerModel>> {
public:
    void Init() override;
    void UpdateView(int index, const std::shared_ptr<ManagerModel>& manager) override;
    /// Only the portrait and the cards held, as a reward shows it. It takes no taps.
    void ShowView(const std::shared_ptr<ManagerModel>& manager);
    void OnClickItem() override;

private:
    void ShowHired();
    void ShowUnhired();
    void ShowPortrait();
    void ShowCards(bool isMax);
    void ShowBonus(const std::string& icon, float factor);
    void OnManagerCardTip(const Payload& payload);

    std::shared_ptr<ManagerModel> mModel_;
    Tween unlockTween_;
};

/// A card that a template can carry: a tap on its child "Button" raises OnClickManagerCard with its id.
class ManagerCardItemCom final : public Component {
public:
    int GetCardId() const { return cardId_; }
    void SetCardId(int id) { cardId_ = id; }
    bool GetIsUnlock() const { return isUnlock_; }
    void SetIsUnlock(bool unlocked) { isUnlock_ = unlocked; }

    QUELLAN_FIELDS(cardId_, isUnlock_);

private:
    void OnStart() override;

    int cardId_ = -1;
    bool isUnlock_ = false;
};
