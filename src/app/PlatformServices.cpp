#include "app/PlatformServices.h"

#include "app/GameApp.h"

namespace wl {

void installPlatformServices(GameApp& /*app*/) {}

}  // namespace wl
