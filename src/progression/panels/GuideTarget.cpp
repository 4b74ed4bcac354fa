/*
 * Turns a guide step's text into the scene object it names, and says whether the camera should
 * follow it and where it may stop. Find splits the text into a kind and an id and asks the current
 * chapter scene for the object. Its result is a value, so GuidePanel can count down the stop's
 * seconds in its own copy without touching the constants here.
 */
#include "progression/panels/GuideTarget.h"

#include <map>

#include "data/TableText.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/TransportTruckCom.h"
#include "factory/scene/forklifts/ForkliftCom.h"
#include "factory/scene/forklifts/OrderForkliftCom.h"
#include "features/construction/scene/ConstructionCom.h"
#include "features/orders/scene/OrderTruckRootCom.h"
#include "features/supermarket/scene/SupermarketCom.h"
#include "features/village/scene/VillageHouseCom.h"
#include "features/workshop/scene/WorkShopCom.h"
#include "scenes/S1.h"

namespace {

// Places in the factory's layout: the sorter's bay, the first washer's pile and the warehouse forklift's parking.
// A new truck drives through the bay on its way to the field, so it must stay for longer than that takes.
constexpr GuideTarget::Stop kTruckStop{{-4, 1, -50}, 1.2f};
// Keyed by forklift id. GuidePanel counts the seconds down only while the vehicle is within 2
// units of the position, so forklift 6 needs 4 seconds there in total.
const std::map<int, GuideTarget::Stop> kForkliftStops{{1, {{47, 0, -13}, 1}}, {6, {{45, 0, 62}, 4}}};

Ref<SceneObject> ObjectOf(const Ref<Component>& part) { return part ? part->OwnerRef() : nullptr; }

GuideTarget FollowForklift(const ChapterCom& scene, int id) {
    const Ref<ForkliftCom> forklift = scene.GetForkliftByForkliftId(id);
    if (!forklift) return {};
    // Finding a forklift also changes it: it is set unlocked before the camera follows it.
    forklift->SetUnlock(true);
    const auto stop = kForkliftStops.find(id);
    // A forklift with no entry in the table is followed without a stop.
    return {forklift->OwnerRef(), true, stop == kForkliftStops.end() ? std::nullopt : std::optional(stop->second)};
}

}  // namespace

GuideTarget GuideTarget::Find(std::string_view text) {
    const auto parts = TableText::Entries(text, '_');
    // With no chapter scene loaded, every text gives an empty target.
    if (parts.empty() || !S1::inst || !S1::inst->chapterCom) return {};
    const ChapterCom& scene = *S1::inst->chapterCom;
    const std::string_view kind = parts[0];
    // "Machine_2" gives the kind "Machine" and id 2; "Supermarket" has no second part and gets id
    // 0.
    const int id = parts.size() > 1 ? TableText::Int(parts[1]) : 0;

    if (kind == "Machine") return {ObjectOf(scene.GetMachineById(id))};
    if (kind == "QuellanField") return {ObjectOf(scene.GetQuellanFieldById(id))};
    if (kind == "Harvester") return {ObjectOf(scene.GetQuellanFieldById(id)->harvester)};
    if (kind == "Village") return {ObjectOf(scene.GetVillageHouseCom(id))};
    if (kind == "CenterMachine") return {ObjectOf(scene.centerMachine)};
    if (kind == "Supermarket") return {ObjectOf(scene.supermarketCom)};
    if (kind == "WorkShop") return {ObjectOf(scene.workShopCom)};
    if (kind == "Construction") return {ObjectOf(scene.ConstructionCom)};
    // The vehicle flag is set even if the truck is absent; GuidePanel then has nothing to follow
    // and goes on to the next step.
    if (kind == "TransportTruck") return {ObjectOf(scene.GetTransportTruckById(id)), true, kTruckStop};
    if (kind == "OrderForklift") return {ObjectOf(scene.orderTruckRoot->forklift), true};
    if (kind == "Forklift") return FollowForklift(scene, id);
    return {};
}
