#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "platform/vehicle/VehicleControls.h"

namespace wl {

class Registry;

// Drives a boat in a straight line on the physics step. The boat moves along its local +Z axis
// (turned by the object's yaw only, so the buoyancy's pitch never changes its course).
//
// The engine's torque follows a curve that falls away above 5000 rpm; the automatic gearbox
// changes up at shiftUpRpm, so in every gear the engine speed climbs slowly through the race's
// perfect-shift window before the change. Thrust does not depend on the gear: the gears only
// set the engine speed for a road speed, scaled so that the top gear reaches topGearRpm at
// maxSpeed. Water drag grows with the square of the speed, and maxSpeed is a hard cap.
//
// The boat takes its input from `controls`, written by whoever drives it (a VehicleDriver on
// the same object: the pedals, the AI): while control is enabled it gives `controls.throttle`
// of gas, and nitro adds thrust while `controls.nitro` is set and nitroAmount lasts. The
// controller reads no buttons and writes no dashboard; the HUD reads `speed` and `engineRPM`.
// Only the physics step changes the state, so the race does not depend on the frame rate.
class VehicleController final : public Component {
public:
    // What the race reads and writes.
    float engineTorque = 600;  // at the top of the curve
    float maxSpeed = 240;      // km/h
    bool controlEnabled = false;
    float engineRPM = 1000;
    float nitroAmount = 100;   // 0 to 100
    float speed = 0;           // km/h, written by the controller
    int gear = 1;              // 1 to gearRatios.size()
    VehicleControls controls;  // written by the boat's driver

    // Tuning.
    float mass = 1000;             // kg
    float thrustPerTorque = 10;    // newtons of thrust per unit of torque
    float dragCoefficient = 0.2f;  // newtons per (m/s)^2
    float coastDrag = 800;         // newtons of extra water resistance off the gas
    std::vector<float> gearRatios{2.6f, 2.0f, 1.6f, 1.25f, 1.0f};
    float idleRpm = 1000;
    float launchRpm = 3500;   // the propeller slips at the launch: first gear holds at least this
    float topGearRpm = 6000;  // engine speed at maxSpeed in the top gear
    float shiftUpRpm = 6200;
    float shiftDownRpm = 3000;
    float nitroThrust = 3000;  // newtons
    float nitroDrain = 25;     // nitroAmount per game second

    static void describe(Registry& registry);

    void start() override;
    void fixedUpdate() override;

    // Metres travelled along the course since the start.
    double distance() const { return distance_; }
    // Game seconds of physics steps with the gas down.
    double throttleTime() const { return throttleTime_; }
    bool nitroFiring() const { return nitroFiring_; }
    // The torque curve's factor at an engine speed, 0..1.
    static float torqueFactor(float rpm);

private:
    float throttleAmount() const;
    bool nitroRequested() const;
    float engineSpeedInGear(int gearNumber, float metresPerSecond, bool throttle) const;
    void changeGear(bool throttle);
    float thrust(float throttle, bool nitro) const;
    void advance(float force, bool throttle);
    void moveAlongCourse(float metres);

    float velocity_ = 0;  // m/s
    double distance_ = 0;
    double throttleTime_ = 0;
    bool nitroFiring_ = false;
};

}  // namespace wl
