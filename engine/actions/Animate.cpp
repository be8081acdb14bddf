// Frame selection for the frame animation: frame k of loop j shows from (j*n + k)*delay,
// and progress 1 shows the last frame. The sprite's picture is changed only when the
// frame changes.
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/nodes/Sprite.h"

namespace mg {
namespace {
float totalTime(size_t frames, float delay, int loops) {
    return static_cast<float>(frames) * std::max(delay, 0.0f) * static_cast<float>(std::max(loops, 1));
}
}  // namespace

Animate::Animate(std::vector<std::string> files, float delay, int loops)
    : IntervalAction(totalTime(files.size(), delay, loops)),
      files_(std::move(files)),
      delay_(delay),
      loops_(std::max(loops, 1)) {}

Animate::Animate(std::vector<TexturePtr> textures, float delay, int loops)
    : IntervalAction(totalTime(textures.size(), delay, loops)),
      textures_(std::move(textures)),
      delay_(delay),
      loops_(std::max(loops, 1)) {}

ActionPtr Animate::clone() const {
    if (!files_.empty()) return std::make_unique<Animate>(files_, delay_, loops_);
    return std::make_unique<Animate>(textures_, delay_, loops_);
}

void Animate::start(Node* target) {
    IntervalAction::start(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
}

void Animate::update(float t) {
    const long n = static_cast<long>(frameCount());
    if (!sprite_ || n == 0) return;
    const long slots = n * loops_;
    const long slot = std::clamp(static_cast<long>(std::floor(double(t) * slots)), 0L, slots - 1);
    const long frame = slot % n;
    if (frame == shown_) return;
    shown_ = frame;
    assert(size_t(frame) < (files_.empty() ? textures_.size() : files_.size()));
    if (!files_.empty())
        sprite_->setTexture(files_[frame]);
    else
        sprite_->setTexture(textures_[frame]);
}

IntervalPtr animate(std::vector<std::string> files, float delay, int loops) {
    return std::make_unique<Animate>(std::move(files), delay, loops);
}
IntervalPtr animate(std::vector<TexturePtr> textures, float delay, int loops) {
    return std::make_unique<Animate>(std::move(textures), delay, loops);
}

std::vector<std::string> frameNames(const std::string& pattern, int first, int last) {
    // Only the first "%d" is replaced; the pattern is never used as a printf format.
    const size_t at = pattern.find("%d");
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.push_back(at == std::string::npos
                          ? pattern
                          : pattern.substr(0, at) + std::to_string(i) + pattern.substr(at + 2));
    return out;
}

}  // namespace mg
