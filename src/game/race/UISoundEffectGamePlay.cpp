/*
 * Plays clips named in SoundEfx through the AudioSource on its own object. start() finds the
 * source and settles whether it is muted, and both operations offered to the scene then go through
 * playClip(), so they share one source and a new sound replaces the last.
 */
#include "game/race/UISoundEffectGamePlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

void UISoundEffectGamePlay::describe(Registry& registry) {
    registry.add<UISoundEffectGamePlay>("UISoundEffectGamePlay")
        .WL_FIELD(SoundEfx)
        .WL_FIELD(SEFX)
        .op("ClickBtn", &UISoundEffectGamePlay::ClickBtn)
        .op("comSoundeffect", &UISoundEffectGamePlay::comSoundeffect);
}

void UISoundEffectGamePlay::start() {
    engine().registerInstance(this);
    SEFX = gameObject().getComponent<AudioSource>();
    // A stored 1 means sounds off. It is read once, here, so a later change of the setting does
    // not reach SEFX through this class.
    if (SEFX && engine().store().getInt(profile::keys::GameSound) == 1) SEFX->mute = true;
}

void UISoundEffectGamePlay::ClickBtn() {
    playClip(0);
}

void UISoundEffectGamePlay::comSoundeffect() {
    playClip(1);
}

void UISoundEffectGamePlay::playClip(size_t index) {
    // With a single entry in SoundEfx, ClickBtn() plays and comSoundeffect() stays silent.
    if (!SEFX || index >= SoundEfx.size()) return;
    // Setting the clip cuts off whatever was playing.
    SEFX->clip = SoundEfx[index];
    SEFX->Play();
}

WL_REGISTER_CLASS(UISoundEffectGamePlay);

}  // namespace wl
