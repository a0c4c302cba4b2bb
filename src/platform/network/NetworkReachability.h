#pragma once

namespace wl {

// Whether the device can reach the internet now, as the phone reports it. The menu asks before
// it offers a rewarded video. Found with engine.service<NetworkReachability>().
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool reachable() const = 0;
};

// Our stand-in: a switch, on unless turned off (the console's `net online|offline`). A desktop
// has no reliable "offline" signal, and the ad networks that need one are simulated too.
class NetworkSwitch : public NetworkReachability {
public:
    bool reachable() const override { return online_; }
    void setOnline(bool online) { online_ = online; }

private:
    bool online_ = true;
};

}  // namespace wl
