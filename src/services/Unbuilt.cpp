// TODO(unbuilt): weak stand-ins that let the game link until the real bodies exist. Delete this file then.
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/OfflineTimeCounter.h"

// A strong definition of the same function elsewhere wins over a weak one at link time, without a
// duplicate-symbol error.
[[gnu::weak]] void ChapterCom::Init(std::shared_ptr<ChapterModel>) {}
[[gnu::weak]] void ChapterCom::InitVillageHouse() {}
[[gnu::weak]] void CameraMovementController::ChangeSize(bool) {}
[[gnu::weak]] void OfflineTimeCounter::Init() {}
[[gnu::weak]] void OfflineTimeCounter::CheckOffline() {}
[[gnu::weak]] Ref<MachineCom> ChapterCom::GetMachineById(int) const { return {}; }
[[gnu::weak]] Ref<QuellanFieldCom> ChapterCom::GetQuellanFieldById(int) const { return {}; }

// Four weak type-info symbols share one block of 32 zero bytes, and popsection returns the
// assembler to the section it was in.
asm(".pushsection .rodata\n"
    ".weak _ZTI24CameraMovementController, _ZTI10ChapterCom, _ZTI10MachineCom, _ZTI15QuellanFieldCom\n"
    "_ZTI24CameraMovementController: _ZTI10ChapterCom: _ZTI10MachineCom: _ZTI15QuellanFieldCom: .zero 32\n"
    ".popsection");
