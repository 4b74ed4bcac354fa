#pragma once

#include <optional>

#include "engine/core/BigInt.h"
#include "engine/core/Object.h"
#include "factory/model/ModelList.h"

class ChapterModel;
class ManagerModel;
class VillageHouseModel;
enum class SkillType;

/// The way into the village and back, and the sums of what its houses and the yard's managers give. It keeps no state:
/// the player is in a village exactly while that chapter is marked unlocked.
class VillageChapterManager final : public Object {
public:
    static VillageChapterManager& Inst();
    /// Saves the player.
    void Dispose() const;

    // Each of these changes the scene behind the clouds.
    /// Takes a *position* among the villages.
    void LoadVillageChapterById(int index);
    void LoadLastVillageChapter();
    void ExitVillageChapter();

    bool GetIsAtVillageChapter() const;

    /// These two give null when there is none.
    std::shared_ptr<VillageHouseModel> GetVillageHouseById(int id) const;
    std::shared_ptr<VillageHouseModel> GetVillageHouseByManager(const std::shared_ptr<ManagerModel>& manager) const;
    ModelList<VillageHouseModel> GetAllVillageHouse() const;
    /// Empty outside a village.
    ModelList<VillageHouseModel> GetCurChapterAllVillageHouse() const;

    // An unknown house is neither built nor unlocked, and stays so.
    bool GetCanUnlockById(int id) const;
    void SetCanUnlockById(int id, bool built);
    bool GetIsUnlockById(int id) const;
    void SetIsUnlockById(int id, bool unlocked);

    /// The houses' bonus: a factor from 1, or for AllUpCostDescrease a discount from 0.
    float GetAllVillagePlusBySkillType(SkillType type, std::optional<int> positionId = {}) const;
    /// That of the last yard manager who has the skill, hired or not. Without one: 1 for the speed, else 0.
    float GetConstructionPlusBySkillType(SkillType type) const;
    /// Village coins an hour, from all houses, built or not.
    BigInt GetAllVillageIncome() const;

    // For the debug panel.
    void TestUnlockAllVillageHouse();
    void LockAllVilageHouse();

private:
    void Enter(int index);
    void Leave();
    void ChangeTo(const std::shared_ptr<ChapterModel>& chapter);
    void OnChapterBound();
    void SetAllHouses(bool open, int lv);
};
