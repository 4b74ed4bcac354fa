/*
 * Plays or stops the listed audio sources to match the saved sound setting, once at the start and
 * again whenever Control3DSound is raised.
 */
#include "factory/scene/ChapterSoundCom.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"
#include "player/SaveStatic.h"

QUELLAN_COMPONENT(ChapterSoundCom);

void ChapterSoundCom::ControlAudio() {
    for (const Ref<AudioSource>& audio : audios_) SaveStatic::GetSettinginfoSound() ? audio->Play() : audio->Stop();
}

void ChapterSoundCom::OnStart() {
    EvtDispatcher::AddListener(Events::Control3DSound, Bind(this, &ChapterSoundCom::ControlAudio));
    ControlAudio();
}
