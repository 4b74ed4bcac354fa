// Short cuts for the construction yard and the village.

#include "../Play.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/model/VillageChapterManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

// Reads one id from the script and switches on its can-unlock state.
PLAYTEST_COMMAND(HouseBuilt, "house-built") {
    VillageChapterManager::Inst().SetCanUnlockById(words.Integer(), true);
    play.Step();
}

// Reads the blueprint's id and then a count, in that order. One of each piece is added from slot 0
// on, so a count of 3 adds slots 0, 1 and 2, and a count of 0 adds none.
PLAYTEST_COMMAND(BlueprintPieces, "blueprint-pieces") {
    const PropList pieces = ConstructionManager::Inst().GetBlueprintModel(words.Integer())->GetBarshProps();
    const int count = words.Integer();
    for (int slot = 0; slot < count; ++slot) {
        DataStatic::player->AddProp(PropModel::New(pieces.at(slot)->GetPropId(), 1), false);
    }
    play.Step();
}

// Reads the manager's id and then the level. The used card number becomes 1 whatever the level.
PLAYTEST_COMMAND(ManagerLevel, "manager-level") {
    const auto manager = DataStatic::player->GetManagerById(words.Integer());
    manager->SetLv(words.Integer());
    manager->SetUsedCardNum(1);
    play.Step();
}
