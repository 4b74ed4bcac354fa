/*
 * Colours a gem price by whether the player can afford it, and takes the gems on purchase or opens
 * the shop when they fall short.
 */
#include "shop/panels/GemPrice.h"

#include "data/Const.h"
#include "engine/ui/Text.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "shop/panels/ShopPanel.h"

void GemPrice::Show(Text& label, int gems) {
    constexpr Color kUnaffordable = Color::FromRgb(0xFF0000);
    label.SetText(std::to_string(gems));
    label.SetColor(DataStatic::player->GetGem() >= gems ? Color::White() : kUnaffordable);
}

// True means the gems are already spent, so the caller must then hand over what they paid for.
bool GemPrice::PayOrVisitShop(int gems) {
    const CostRes cost(eRes::Gem, gems);
    if (!DataStatic::player->HasEnoughRes(cost)) {
        ShopPanel::OpenUI(Const::Gem2ShopId, true);
        return false;
    }
    DataStatic::player->ReduceRes(cost);
    return true;
}
