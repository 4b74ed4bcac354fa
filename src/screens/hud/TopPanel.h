/*
 * Declares the currency bar and the widgets it binds by their path in the scene. The panel redraws
 * all counters together through UpdateView, both on showing and on currency events. ResourceAnim
 * is public so that other screens can send icons flying to a point of their choice.
 */
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "framework/ui/Panel.h"

class TopPanelCom final : public ViewCom {
public:
    Widget<> TopRect{this, "Top"};

    // The nodes of money, construction points and village coins are bound because UpdateView shows
    // or hides them whole. Gems, stars and honor stay visible in every chapter, so just their
    // parts are bound.
    Widget<> MoneyNode{this, "Top/Currency/Money"};
    Widget<> MoneyIconImg{this, "Top/Currency/Money/MoneyIcon"};
    Widget<Text> MoneyNumTxt{this, "Top/Currency/Money/MoneyNum"};

    Widget<> GemIconImg{this, "Top/Currency/Gem/GemIcon"};
    Widget<Text> GemNumTxt{this, "Top/Currency/Gem/GemNum"};
    Widget<Button> AddBtn{this, "Top/Currency/Gem/AddBtn"};
    Widget<Button> GemBtn{this, "Top/Currency/Gem/Tap"};

    Widget<> StarIconImg{this, "Top/Currency/Star/StarIcon"};
    Widget<Text> StarNumTxt{this, "Top/Currency/Star/StarNum"};
    Widget<Button> StarBtn{this, "Top/Currency/Star/Tap"};

    Widget<> CPointNode{this, "Top/Currency/ConstructionPoints"};
    Widget<> CPointIconImg{this, "Top/Currency/ConstructionPoints/CPointIcon"};
    Widget<Text> CPointNumTxt{this, "Top/Currency/ConstructionPoints/CPointNum"};
    Widget<Button> cPointAddBtn{this, "Top/Currency/ConstructionPoints/AddBtn"};
    Widget<Button> CPointBtn{this, "Top/Currency/ConstructionPoints/Tap"};

    Widget<> HonorIconImg{this, "Top/Currency/Honor/Icon"};
    Widget<Text> HonorNumTxt{this, "Top/Currency/Honor/Num"};
    Widget<Button> HonorBtn{this, "Top/Currency/Honor/Tap"};

    Widget<> VillageCoinNode{this, "Top/Currency/VillageCoin"};
    Widget<> VillageCoinIconImg{this, "Top/Currency/VillageCoin/Icon"};
    Widget<Text> VillageCoinNumTxt{this, "Top/Currency/VillageCoin/Num"};

    Widget<> TipsHand{this, "TipsHand"};
    // Sits on a child of TipsHand, so the tween can play while MoveHand places the parent.
    Widget<TweenAnimation> HandTween{this, "TipsHand/img"};
};

/// The bar of currencies over every screen, and the hand with which a lesson points at a button.
class TopPanel final : public UIPanel<TopPanelCom> {
public:
    TopPanel() { uiLayer = eUILayer::Top; }

    /// Showers the icons of the currency with that prop id on a point in UI space.
    void ResourceAnim(int id, Vec3 target);

    void Init() override;
    void Show() override;

private:
    void UpdateView();
    void UpdateCurrency(const Payload& payload);
    Ref<SceneObject> IconOf(int id) const;

    void OnTipsHandShow(const Payload& payload);
    void OnTipsHandHide();
    void MoveHand();

    // Null when the last request named no object; MoveHand then leaves the hand where it is.
    Ref<SceneObject> handTarget_;
};
