// Frame animation: shows a list of pictures (by name or as textures) on a sprite, each
// for the same delay, `loops` times through, and ends on the last frame. On a node that
// is not a sprite it only keeps time.
#pragma once
#include <string>
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/render/Renderer.h"

namespace mg {

class Sprite;

class Animate : public IntervalAction {
public:
    Animate(std::vector<std::string> files, float delayPerFrame, int loops = 1);
    Animate(std::vector<TexturePtr> textures, float delayPerFrame, int loops = 1);
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

    size_t frameCount() const { return files_.empty() ? textures_.size() : files_.size(); }
    int loops() const { return loops_; }
    float delayPerFrame() const { return delay_; }

private:
    std::vector<std::string> files_;
    std::vector<TexturePtr> textures_;
    float delay_;
    int loops_;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;  // frame on the sprite, -1 before the first
};

IntervalPtr animate(std::vector<std::string> files, float delayPerFrame, int loops = 1);
IntervalPtr animate(std::vector<TexturePtr> textures, float delayPerFrame, int loops = 1);
// Picture names from a pattern with one %d, for first..last: ("Fish%d.png", 1, 4).
std::vector<std::string> frameNames(const std::string& pattern, int first, int last);

}  // namespace mg
