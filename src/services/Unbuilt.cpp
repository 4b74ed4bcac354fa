// TODO(unbuilt): weak stand-ins that let the game link until the real bodies exist. Delete this file then.
#include "factory/scene/ChapterCom.h"
#include "framework/audio/AudioManager.h"
#include "services/analytics/AnalyticsManager.h"

[[gnu::weak]] void AnalyticsManager::Event(std::string) {}
[[gnu::weak]] void AudioManager::PlaySound(const std::string&, float, bool) {}
[[gnu::weak]] Ref<MachineCom> ChapterCom::GetMachineById(int) const { return {}; }
[[gnu::weak]] Ref<QuellanFieldCom> ChapterCom::GetQuellanFieldById(int) const { return {}; }

asm(".pushsection .rodata\n"
    ".weak _ZTI2S1, _ZTI10ChapterCom, _ZTI10MachineCom, _ZTI15QuellanFieldCom\n"
    "_ZTI2S1: _ZTI10ChapterCom: _ZTI10MachineCom: _ZTI15QuellanFieldCom: .zero 32\n"
    ".popsection");
