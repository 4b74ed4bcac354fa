/*
 * Tracks the listener enabled last in one shared reference.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(AudioListener);

namespace {

Ref<AudioListener> current;

}  // namespace

Ref<AudioListener> AudioListener::Current() { return current; }

void AudioListener::OnEnable() { current = this; }

void AudioListener::OnDisable() {
    // An older listener must not clear a newer one, and no other enabled listener takes over.
    if (current.Get() == this) current = nullptr;
}
