#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class Registry;
class Text;

// `LocalizedText`, beside a Text: shows the text of `key` in the current language, and again
// whenever the language changes. With no key it leaves the text alone.
class LocalizedText : public Component {
public:
    std::string key;

    static void describe(Registry& registry);

    void onEnable() override;
    void update() override;

    // Writes the text now, whatever the language's revision.
    void refresh();

private:
    Text* text_ = nullptr;
    int shownRevision_ = -1;
};

}  // namespace wl
