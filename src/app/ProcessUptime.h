#pragma once

namespace wl {

// Milliseconds since the kernel started this process (before the loader and every static
// initialiser ran), from its start time in /proc; that time is kept in clock ticks, so the
// figure may be up to one tick (10 ms) long. Negative when /proc cannot tell.
double millisecondsSinceProcessStart();

}  // namespace wl
