// Particle effects loaded from particle-designer property lists (gravity mode): emission
// over a duration (-1 = endless), per-particle life, speed, angle, gravity, size and
// colour with variances. Our own key "autoRemoveOnFinish" makes a finished burst remove
// itself, so long play never accumulates spent systems.
#pragma once
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace mg {

struct PlistValue;

class ParticleSystem : public Node {
public:
    ParticleSystem();
    ~ParticleSystem() override;
    // A system from a plist by name; a missing or malformed file gives an inert system.
    static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
    std::string className() const override { return "ParticleSystem"; }

    void resetSystem();  // (re)start emitting from the beginning
    void stopSystem();   // stop emitting; live particles fade out their life
    bool isActive() const { return active_; }
    size_t particleCount() const { return particles_.size(); }
    const std::string& file() const { return file_; }

    void setDuration(float d) { duration_ = d; }
    float duration() const { return duration_; }
    void setTotalParticles(int n);
    int totalParticles() const { return total_; }
    void setStartSize(float s) { startSize_ = s; }
    void setStartSizeVar(float s) { startSizeVar_ = s; }
    void setEndSize(float s) { endSize_ = s; }
    void setAngle(float a) { angle_ = a; }
    void setAngleVar(float a) { angleVar_ = a; }
    void setSpeed(float s) { speed_ = s; }
    void setSpeedVar(float s) { speedVar_ = s; }
    void setGravity(Vec2 g) { gravity_ = g; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    void setLife(float l) { life_ = l; }
    void setStartColor(Color4F c) { startColor_ = c; }
    void setEndColor(Color4F c) { endColor_ = c; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    // Multiplies the passing of time inside the system.
    void setTimeScale(float s) { timeScale_ = s; }
    void setAutoRemoveOnFinish(bool r) { autoRemove_ = r; }
    bool autoRemoveOnFinish() const { return autoRemove_; }
    float speed() const { return speed_; }
    Vec2 gravity() const { return gravity_; }

    void onEnter() override;
    void draw(Renderer& r, const AffineTransform& world) override;
    void dumpExtra(nlohmann::json& out) const override;
    void step(float dt);

private:
    struct Particle {
        Vec2 pos, dir;
        float life, size, sizeDelta, rotation, rotationDelta;
        Color4F color, colorDelta;
    };
    void load(const PlistValue& dict);
    void emitOne();
    void startTicking();

    std::string file_;
    TexturePtr texture_;
    BlendMode blend_ = BlendMode::Normal;
    std::vector<Particle> particles_;
    bool active_ = false, tracedCreation_ = false;
    float elapsed_ = 0, emitCounter_ = 0, timeScale_ = 1;
    int total_ = 0;
    float duration_ = -1, life_ = 1, lifeVar_ = 0, angle_ = 90, angleVar_ = 0, speed_ = 0, speedVar_ = 0;
    float startSize_ = 8, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    Vec2 gravity_, posVar_;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    bool autoRemove_ = false;
};

}  // namespace mg
