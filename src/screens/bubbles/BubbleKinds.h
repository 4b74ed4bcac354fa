#pragma once

#include "framework/ui/Panel.h"
#include "screens/bubbles/BubbleInfo.h"

/// A widget that floats over a scene object and grows as the camera zooms in. When the object is gone it stays over
/// the place where that last stood.
class BubbleCom : public ViewCom {
public:
    void SetTarget(BubbleInfo info);

protected:
    const BubbleInfo& Info() const { return info_; }

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();

    /// The request has arrived.
    virtual void Begin() {}
    /// `point` is in UI space.
    virtual void PlaceAt(Vec3 point) { Owner().SetPosition(point); }

    BubbleInfo info_;
    Vec3 anchor_{0};
};

/// A ring that fills. A machine's then shrinks away; a house's shows its income and pulses until that is collected.
class CircleClickProgressCom final : public BubbleCom {
public:
    /// Fills it at once.
    void Complete();

private:
    void Begin() override;
    void OnUpdate() override;
    void ShowProgress() const;
    void Finish();
    bool IsHouse() const { return Info().BType == BubbleType::Progress_Village; }

    Widget<Button> Btn{this, ""};
    Widget<Image> TouchArea{this, ""};
    Widget<> Body{this, "Body"};
    Widget<Image> fillImage{this, "Body/Fill"};
    Widget<> Coin{this, "Body/Coin"};
    Widget<Text> IncomeTxt{this, "IncomeTxt"};

    float elapsed_ = 0;
    bool finished_ = false;
};

/// Over a machine that the player can afford to upgrade; a tap opens its panel.
class UpGradeArrowCom final : public BubbleCom {
private:
    void OnBound() override;
    void OpenMachine() const;

    Widget<Button> Btn{this, ""};
};

/// A reward for an advert. A tap raises `OnClickBubble` for its owner.
class RewardBubbleCom final : public BubbleCom {
private:
    void Begin() override;
    void UpdateUI();

    Widget<Button> Btn{this, ""};
    Widget<> MoneyImage{this, "Body/Money"};
    Widget<> GemImage{this, "Body/Gem"};
    Widget<Text> RewardText{this, "Body/Reward"};
    Widget<> Ads{this, "Body/Ads"};
    Widget<> Coupon{this, "Body/Coupon"};
    Widget<> LoadIng{this, "Body/LoadIng"};
};

/// A machine's new income multiplier, which rises, fades and takes itself away.
class UpGradePluginCom final : public BubbleCom {
public:
    void Play(float multiplier);

private:
    Widget<> Body{this, "Body"};
    Widget<Text> Label{this, "Body/Text"};
};

/// Points from the edge of the screen at a field or machine that the player can afford to build, while that is out of
/// sight. A tap opens the offer.
class CanUnlockTip final : public BubbleCom {
public:
    /// The part of the screen that the tip keeps to, clear of the menus.
    Ref<SceneObject> Mask;
    QUELLAN_FIELDS(Mask);

private:
    void OnBound() override;
    void PlaceAt(Vec3 point) override;
    void OpenOffer() const;

    Widget<Button> Icon{this, "Icon"};
    Widget<> ArrowPanel{this, "Icon/ArrowPanel"};
};
