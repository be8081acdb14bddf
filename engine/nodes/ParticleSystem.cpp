/*
 * Simulates and draws a particle effect whose settings come from a property list. create() loads
 * the settings and starts the system; a scheduled step() then emits particles, moves them and
 * drops the expired ones, and draw() submits one textured quad for each survivor. Stopping ends
 * emission only: step() keeps running until the last particle dies, then unschedules itself and,
 * if asked to, removes the node from its parent. Both resetSystem() and onEnter() start the
 * ticking again, behind a check that it is not already scheduled.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr const char* kTickKey = "particles";
constexpr int kMaxParticles = 2000;  // a hostile file cannot make us allocate without bound
float rnd11() { return Random::between(-1.f, 1.f); }
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
constexpr double kMaxMagnitude = 1e6;  // of any number read from a particle file
}  // namespace

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }
ParticleSystem::~ParticleSystem() = default;

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    auto ps = std::make_shared<ParticleSystem>();
    ps->file_ = plistFile;
    // A damaged replacement falls back to the shipped file; each bad copy is logged once.
    FileUtils& files = FileUtils::get();
    // The first copy that parses to a dictionary wins. If none does, the member defaults stay in
    // force, and with total_ at 0 step() emits nothing.
    for (const std::string& path : files.allPathsFor(plistFile)) {
        auto bytes = FileUtils::readFile(path);
        auto plist = bytes ? parsePlist(*bytes) : std::nullopt;
        if (plist && plist->dict()) {
            ps->load(*plist);
            break;
        }
        files.reportUnusable(path, "particle file could not be read: " + plistFile + " (" + path + ")");
    }
    ps->resetSystem();
    return ps;
}

void ParticleSystem::load(const PlistValue& v) {
    const PlistDict& d = *v.dict();
    // Every number comes from a file that may be damaged or hostile: NaN gives the default,
    // and anything else is held to a range where the float and int conversions below are
    // defined and the motion stays on a screen.
    auto num = [&](const char* k, double def) {
        auto it = d.find(k);
        double x = it == d.end() ? def : it->second.number(def);
        // NaN has to be tested first, because it fails every comparison and std::clamp would not
        // replace it. An infinity passes that test and is clamped to 1e6 or -1e6.
        return float(std::isnan(x) ? def : std::clamp(x, -kMaxMagnitude, kMaxMagnitude));
    };
    auto color = [&](const char* prefix, Color4F def) {
        std::string p = prefix;
        return Color4F{clamp01(num((p + "Red").c_str(), def.r)), clamp01(num((p + "Green").c_str(), def.g)),
                       clamp01(num((p + "Blue").c_str(), def.b)), clamp01(num((p + "Alpha").c_str(), def.a))};
    };
    // Clamped while still a float, so the conversion to int stays in range: 5000 gives 2000 and
    // 12.9 gives 12.
    setTotalParticles(int(std::clamp(num("maxParticles", 0), 0.f, float(kMaxParticles))));
    duration_ = num("duration", -1);
    // A lifespan of 0 is allowed here; step() emits nothing then, which also keeps its rate from
    // dividing by zero.
    life_ = std::max(0.f, num("particleLifespan", 1));
    lifeVar_ = num("particleLifespanVariance", 0);
    angle_ = num("angle", 90);
    angleVar_ = num("angleVariance", 0);
    speed_ = num("speed", 0);
    speedVar_ = num("speedVariance", 0);
    gravity_ = {num("gravityx", 0), num("gravityy", 0)};
    posVar_ = {num("sourcePositionVariancex", 0), num("sourcePositionVariancey", 0)};
    startSize_ = num("startParticleSize", 8);
    startSizeVar_ = num("startParticleSizeVariance", 0);
    endSize_ = num("finishParticleSize", -1);
    endSizeVar_ = num("finishParticleSizeVariance", 0);
    startSpin_ = num("rotationStart", 0);
    startSpinVar_ = num("rotationStartVariance", 0);
    endSpin_ = num("rotationEnd", 0);
    endSpinVar_ = num("rotationEndVariance", 0);
    radialAccel_ = num("radialAcceleration", 0);
    radialAccelVar_ = num("radialAccelVariance", 0);
    tangentialAccel_ = num("tangentialAcceleration", 0);
    tangentialAccelVar_ = num("tangentialAccelVariance", 0);
    startColor_ = color("startColor", {1, 1, 1, 1});
    startColorVar_ = color("startColorVariance", {0, 0, 0, 0});
    endColor_ = color("finishColor", {1, 1, 1, 0});
    endColorVar_ = color("finishColorVariance", {0, 0, 0, 0});
    // Only a destination factor of exactly 1 selects additive blending; any other value, or a
    // missing key, gives normal.
    blend_ = num("blendFuncDestination", 771) == 1 ? BlendMode::Additive : BlendMode::Normal;
    auto ar = d.find("autoRemoveOnFinish");
    autoRemove_ = ar != d.end() && ar->second.number(0) != 0;
    auto tex = d.find("textureFileName");
    if (tex != d.end() && !tex->second.string().empty()) texture_ = Director::get().textures().get(tex->second.string());
}

void ParticleSystem::setTotalParticles(int n) { total_ = std::clamp(n, 0, kMaxParticles); }

void ParticleSystem::startTicking() {
    if (!isScheduled(kTickKey)) schedule([this](float dt) { step(dt); }, kTickKey);
}

// Live particles are dropped as well, so a restart begins empty. Ticking has to be started again
// because step() unschedules itself once a stopped system runs dry.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    startTicking();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// A system that had already finished gets one more tick after entering: step() finds it inactive
// and empty, and unschedules it again.
void ParticleSystem::onEnter() {
    Node::onEnter();
    startTicking();
}

void ParticleSystem::emitOne() {
    Particle p;
    // The floor keeps life positive whatever the variance draws, since the deltas below divide by
    // it.
    p.life = std::max(0.001f, life_ + lifeVar_ * rnd11());
    p.pos = {posVar_.x * rnd11(), posVar_.y * rnd11()};
    const float a = (angle_ + angleVar_ * rnd11()) * kPi / 180.f;
    const float s = speed_ + speedVar_ * rnd11();
    // Angles are in degrees from the x axis, so angle 90 with speed 100 gives a velocity of about
    // (0, 100).
    p.dir = {std::cos(a) * s, std::sin(a) * s};
    p.size = std::max(0.f, startSize_ + startSizeVar_ * rnd11());
    // A negative end size means "keep the start size", which makes sizeDelta 0.
    const float end = endSize_ < 0 ? p.size : std::max(0.f, endSize_ + endSizeVar_ * rnd11());
    // Deltas are rates per second that reach the end value as life runs out: from size 8 to size 2
    // over 2 seconds is -3 per second.
    p.sizeDelta = (end - p.size) / p.life;
    p.rotation = startSpin_ + startSpinVar_ * rnd11();
    p.rotationDelta = (endSpin_ + endSpinVar_ * rnd11() - p.rotation) / p.life;
    // Each channel gets its own random draw, so a variance can shift the hue as well as the
    // brightness.
    auto vary = [](Color4F c, Color4F v) {
        return Color4F{clamp01(c.r + v.r * rnd11()), clamp01(c.g + v.g * rnd11()), clamp01(c.b + v.b * rnd11()),
                       clamp01(c.a + v.a * rnd11())};
    };
    p.color = vary(startColor_, startColorVar_);
    Color4F e = vary(endColor_, endColorVar_);
    p.colorDelta = {(e.r - p.color.r) / p.life, (e.g - p.color.g) / p.life, (e.b - p.color.b) / p.life,
                    (e.a - p.color.a) / p.life};
    particles_.push_back(p);
}

void ParticleSystem::step(float rawDt) {
    // Reported on the first step because inside create() the node has no parent or position yet,
    // so its world position would say nothing.
    if (!tracedCreation_) {
        tracedCreation_ = true;
        const Vec2 w = convertToWorldSpace({contentSize().width * anchorPoint().x, contentSize().height * anchorPoint().y});
        Trace::emit({{"ev", "particle"}, {"file", file_}, {"x", std::round(w.x * 100) / 100}, {"y", std::round(w.y * 100) / 100}});
    }
    const float dt = rawDt * timeScale_;
    if (active_ && total_ > 0 && life_ > 0) {
        // Births are paced to hold the population near total_: 100 particles living 2 seconds
        // means 50 per second, one every 0.02 seconds.
        const float rate = float(total_) / life_;
        emitCounter_ += dt;
        // emitCounter_ holds time not yet spent on births. With an interval of 0.02, a step of
        // 0.05 emits two particles and carries 0.01 into the next step.
        while (int(particles_.size()) < total_ && emitCounter_ > 1.f / rate) {
            emitOne();
            emitCounter_ -= 1.f / rate;
        }
        elapsed_ += dt;
        // Checked after emission, so even a duration of 0 lets the first step emit what its dt
        // allows.
        if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
    } else if (active_ && duration_ >= 0) {
        // A system that cannot emit still has to run out its duration, or it would stay active and
        // miss the clean-up at the end of step().
        elapsed_ += dt;
        if (elapsed_ > duration_) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is handled next.
            // Removal is cheap, but the particles do not keep their order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Unit vector pointing away from the emitter. A particle exactly at the centre has no
        // direction and gets zero, which avoids a division by zero.
        Vec2 radial = p.pos.length() > 0 ? p.pos * (1.f / p.pos.length()) : Vec2{};
        Vec2 tangential{-radial.y, radial.x};
        Vec2 acc = gravity_ + radial * radialAccel_ + tangential * tangentialAccel_;
        // Velocity is updated before position, so this step's acceleration already affects this
        // step's movement.
        p.dir += acc * dt;
        p.pos += p.dir * dt;
        p.size = std::max(0.f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
                   clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
        ++i;
    }
    if (!active_ && particles_.empty()) {
        unschedule(kTickKey);
        // Kept as the last action, since leaving the parent may drop the last reference to this
        // object.
        if (autoRemove_ && parent()) removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& world) {
    if (!texture_ || particles_.empty()) return;
    const float tw = float(texture_->width()), th = float(texture_->height());
    Quad q;
    q.texture = texture_.get();
    q.source = {0, 0, tw, th};
    q.blend = blend_;
    // Particle positions are relative to the anchor point, so it is added back in local
    // coordinates.
    const Vec2 origin{contentSize().width * anchorPoint().x, contentSize().height * anchorPoint().y};
    for (const Particle& p : particles_) {
        // p.size is the drawn width, and the height keeps the texture's proportions: a 64 x 32
        // texture at size 16 is scaled by 0.25 to 16 x 8.
        const float s = p.size / std::max(tw, 1.f);
        // Negated so that a positive rotation turns clockwise when y points up; the matrix below
        // turns the other way for positive angles.
        const float rad = -p.rotation * kPi / 180.f;
        AffineTransform local;
        local.a = std::cos(rad) * s;
        local.b = std::sin(rad) * s;
        local.c = -std::sin(rad) * s;
        local.d = std::cos(rad) * s;
        const Vec2 centre = origin + p.pos;
        // Subtracts the rotated and scaled half extents, so that the middle of the texture, not
        // its corner, lands on centre.
        local.tx = centre.x - (local.a * tw / 2 + local.c * th / 2);
        local.ty = centre.y - (local.b * tw / 2 + local.d * th / 2);
        quadCorners(world * local, tw, th, q.corners);
        // Channels were clamped to 0..1 in emitOne() and step(), so the products fit in a byte;
        // fractions are cut, and 0.5 gives 127. Alpha is also scaled by the node's opacity.
        q.color = {uint8_t(p.color.r * 255), uint8_t(p.color.g * 255), uint8_t(p.color.b * 255),
                   uint8_t(p.color.a * 255 * opacity() / 255)};
        r.draw(q);
    }
}

void ParticleSystem::dumpExtra(nlohmann::json& out) const {
    out["file"] = file_;
    out["active"] = active_;
    out["particles"] = particles_.size();
}

}  // namespace mg
