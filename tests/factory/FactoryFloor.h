#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/BaseObjectCom.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "support/Frames.h"
#include "support/game/NewGame.h"

/// A new game with its factory standing and bound, and no panel open.
class FactoryFloor : public NewGame {
protected:
    using Stock = std::array<int, 3>;

    void SetUp() override { LoadScene(); }

    void LoadScene() {
        const auto load = Scene::Load(Chapter().GetSceneName());
        while (!load->isDone) RunFrames();
        scene = Scene::FindFirst<ChapterCom>();
        scene->Init(Player().GetCurrentNormalChapter());
    }

    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        return scene->Find<T>(path);
    }

    /// Takes the carriers below that object out of service, so that a test alone changes the piles.
    void StopCarriers(std::string_view path = "") const {
        for (const auto& agent : Find(path)->GetComponentsInChildren<BaseFSMCom>(true)) agent->SetEnabled(false);
    }

    /// False when it never came true.
    static bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (const double end = Clock::Time() + seconds; Clock::Time() < end; RunFrames()) {
            if (condition()) return true;
        }
        return false;
    }

    static void Build(int machineId) { Chapter().GetMachineModelById(machineId)->UnLockMachine(); }

    /// Cut, fried and packed.
    static void SetStock(Stock stock) {
        for (size_t i = 0; i < stock.size(); ++i) Player().AddWarehouseProp(Goods::Finished[i], stock[i]);
    }
    static Stock SavedStock() {
        const auto of = [](int kind) { return PropModel::Find(Player().GetWareHouseProps(), kind)->GetPropNumToInt(); };
        return {of(Goods::Cut), of(Goods::Fried), of(Goods::Packed)};
    }

    Ref<ChapterCom> scene;
};
