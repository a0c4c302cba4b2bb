/*
 * Plays one of three clips on the audio source of its own object, which start looks up and mutes
 * when the stored setting is 1. The public methods differ only in the index they hand to playClip,
 * so the order of SoundEfx decides what is heard.
 */
#include "game/ui/UISoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

void UISoundEffect::describe(Registry& registry) {
    registry.add<UISoundEffect>("UISoundEffect")
        .WL_FIELD(SoundEfx)
        .WL_FIELD(SEFX)
        .op("BuyBoatSound", &UISoundEffect::BuyBoatSound)
        .op("StartRaceSound", &UISoundEffect::StartRaceSound)
        .op("BuyUpgrade", &UISoundEffect::BuyUpgrade);
}

void UISoundEffect::start() {
    // Replaces whatever the registered SEFX field held before.
    SEFX = gameObject().getComponent<AudioSource>();
    // Read once: the settings' game-sound switch acts on the next menu visit.
    if (SEFX && engine().store().getInt(profile::keys::GameSound) == 1) SEFX->mute = true;
}

void UISoundEffect::BuyBoatSound() {
    playClip(0);
}

void UISoundEffect::StartRaceSound() {
    playClip(1);
}

void UISoundEffect::BuyUpgrade() {
    playClip(2);
}

void UISoundEffect::playClip(size_t index) {
    if (!SEFX) return;
    // A list with fewer than three clips costs a log line instead of a read past its end.
    if (index >= SoundEfx.size()) {
        engine().log().info("UISoundEffect: no sound " + std::to_string(index) + " on " +
                            gameObject().path());
        return;
    }
    // Setting the clip cuts off whatever was playing.
    SEFX->clip = SoundEfx[index];
    SEFX->Play();
}

WL_REGISTER_CLASS(UISoundEffect);

}  // namespace wl
