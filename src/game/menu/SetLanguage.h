#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `SetLanguage`, on the language panel: Languages are the names the localisation knows
// ("English", "German"), in the panel's order, and Ticks the tick mark of each. When created it
// re-applies the language the player chose and closes the panel, or, before any choice, chooses
// the first language at once and leaves the panel open.
class SetLanguage : public Component {
public:
    std::vector<std::string> Languages;
    std::vector<GameObject*> Ticks;

    static void describe(Registry& registry);

    void awake() override;
    void ChangeLanguage(int LanguageID);

private:
    bool apply(int index);
    void showTick(int index);
};

}  // namespace wl
