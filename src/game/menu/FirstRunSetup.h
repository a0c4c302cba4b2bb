#pragma once

namespace wl {

class PreferenceStore;
struct FirstRunValues;

// The first-run initialisation of the profile: every boat's current and stock stats and its
// owned upgrade counts, then fuel, season, unlocked level, "Onetime", quality and cash (cash is
// set, not added to). One store transaction: a game that dies halfway leaves the profile as it
// was, and the next start writes it all again.
class FirstRunSetup {
public:
    // Whether the values have been written ("Onetime" is not 0).
    static bool done(const PreferenceStore& store);
    static void write(PreferenceStore& store, const FirstRunValues& values);
};

}  // namespace wl
