// TODO(unbuilt): weak stand-ins that let the guide link until the factory's scene code exists. Delete this file then.
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"

[[gnu::weak]] void CameraMovementController::MoveTo(Vec3, float) {}
[[gnu::weak]] void CameraMovementController::ZoomCtr(bool) {}
[[gnu::weak]] Ref<VillageHouseCom> ChapterCom::GetVillageHouseCom(int) const { return {}; }
[[gnu::weak]] Ref<TransportTruckCom> ChapterCom::GetTransportTruckById(int) const { return {}; }
[[gnu::weak]] Ref<ForkliftCom> ChapterCom::GetForkliftByForkliftId(int) const { return {}; }

asm(".pushsection .rodata\n.weak _ZTI11ForkliftCom\n_ZTI11ForkliftCom: .zero 32\n.popsection");
