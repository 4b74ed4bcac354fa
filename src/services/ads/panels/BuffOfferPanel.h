#pragma once

#include "data/Kinds.h"
#include "services/ads/panels/RewardOfferPanel.h"

class BuffOfferPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Bg/CloseBtn"};
    Widget<Text> Des{this, "Root/Bg/MainBg/Des"};
    Widget<Image> Icon{this, "Root/Bg/MainBg/IconBg/Icon"};
    Widget<SurpButton> CancelBtn{this, "Root/Bg/MainBg/CancelBtn"};
    Widget<ADBtnCom> RewardBtn{this, "Root/Bg/MainBg/RewardBtn"};
};

/// The offer of a timed buff from one of the HUD's two slots. Taking or declining it empties the slot for a while;
/// merely closing the panel leaves it there.
class BuffOfferPanel : public RewardOfferPanel<BuffOfferPanelCom> {
public:
    void Init() override;

protected:
    BuffOfferPanel(BuffType type, std::string name, const char* descriptionKey);

private:
    void Grant() override;
    void Decline();
    void EmptySlotFor(float min, float max) const;

    BuffType type_;
    const char* descriptionKey_;
    float buffTime_;
};
