/*
 * Binds one menu row's widgets by their paths below the row and declares the row that fills them.
 * SupermarketPanel reaches into the same widgets to point its guide at Btn and GetGemBtn, so those
 * two must stay reachable from outside.
 */
#pragma once

#include "features/supermarket/model/SuperMarketModel.h"
#include "framework/ui/Panel.h"

class MenuNodeCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> TitleTxt{this, "Title"};
    Widget<Text> DescTxt{this, "Desc"};
    Widget<SurpButton> GetGemBtn{this, "GetGem"};
    // Nested below GetGem, so renaming that node in the scene breaks both bindings.
    Widget<Text> ItemNum{this, "GetGem/CostItem/Num"};
    Widget<SurpButton> Btn{this, "Btn"};
    Widget<Text> BtnTitleTxt{this, "Btn/BtnTitle"};
    Widget<UGUIListAdapter> Content{this, "ItemContent"};
    Widget<Image> Progress{this, "Progress"};
    Widget<Image> ProgressFill{this, "Progress/Fill"};
    Widget<Text> ProduceText{this, "Progress/ProduceText"};
    Widget<Image> ProduceIcon{this, "Progress/ProduceText/InfoIcon"};
    Widget<SurpButton> CancelBtn{this, "Cancel"};
};

/// A row of the supermarket's menu: collect the points, restock, or play the slot machine.
class MenuNode final : public ListRow<MenuNodeCom, MenuModel> {
public:
    void Init() override;
    void UpdateView(int index, const MenuModel& menuModel) override;

private:
    void ShowProduce();
    void ShowOffer();
    void ShowDelivery();
    void ShowGame();
    void ProduceCB();

    // Holds Produce until another type is assigned.
    eSupermarketMenueType type_ = eSupermarketMenueType::Produce;
};
