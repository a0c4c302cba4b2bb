#pragma once

namespace wl {

// What the game may ask of the application as a whole: quitting, the graphics quality level
// (0 low, 1 medium, 2 high), the master volume and whether the screen may dim while playing. The
// app's loop and the renderer read it.
class Application {
public:
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level < 0 ? 0 : level > 2 ? 2 : level; }

    // The master volume of every sound, 0 to 1.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume) { masterVolume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume; }

    // Whether anything draws the frames (a window); headless runs skip purely visual work.
    bool framesAreDrawn() const { return framesAreDrawn_; }
    void setFramesAreDrawn(bool drawn) { framesAreDrawn_ = drawn; }

    bool screenMaySleep() const { return screenMaySleep_; }
    void setScreenMaySleep(bool maySleep) { screenMaySleep_ = maySleep; }

private:
    bool quitRequested_ = false;
    int qualityLevel_ = 2;
    bool screenMaySleep_ = true;
    bool framesAreDrawn_ = false;
    float masterVolume_ = 1;
};

}  // namespace wl
