#pragma once

namespace wl {
class PreferenceStore;
}

namespace wl::profile {

// Whether the first-run tutorial is still ahead of the player ("Tutorial" is 0): the splash
// then sends them straight into a race, and that race is the tutorial race (the first AI boat
// at a gentle speed, the two prompts).
bool tutorialPending(const PreferenceStore& store);

}  // namespace wl::profile
