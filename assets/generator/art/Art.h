// The drawn art of the pack: SVG templates that the generator writes, and icons from the pinned
// icon set, looked up by picture name or manifest pattern. A picture that no entry draws, or
// whose entry cannot draw it (an icon it needs is missing), keeps the plain painting.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../Manifest.h"

namespace mg::assets::art {

// One icon of the set: its SVG body, drawn in a viewBox of 0 0 width height.
struct Icon {
    std::string body;
    double width = 128, height = 128;
};

// The icon set, read from its Iconify JSON file. A missing, damaged or truncated file gives an
// empty set (every lookup fails) and a reason that the generator reports once.
class IconSet {
public:
    IconSet() = default;
    static IconSet load(const std::string& jsonPath);
    // The icon by its name in the set ("ring", "automobile"); aliases are followed.
    std::optional<Icon> find(const std::string& name) const;
    bool empty() const { return icons_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    std::map<std::string, Icon> icons_;
    std::map<std::string, std::string> aliases_;
    std::string problem_;
};

// What a template is given: the picture to draw and the icon set.
struct Context {
    const PictureSpec& pic;
    const IconSet& icons;
    // The icon, or nullopt after noting its name in `missing` (the picture then falls back).
    // Icons found are noted in `used` (the pack's credits list the pictures that hold icons).
    std::optional<Icon> icon(const std::string& name) const;
    mutable std::vector<std::string> missing;
    mutable std::vector<std::string> used;
};

// A template: the SVG document of exactly pic.width x pic.height pixels, or "" when it cannot
// draw this picture (the picture keeps the plain painting).
using Draw = std::function<std::string(const Context&)>;

// `match` is a picture name ("Car_car.png") or a manifest pattern ("DV_Dress%d.png").
struct Entry {
    std::string match;
    Draw draw;
};

// Each part of the art adds its entries; every list is one file of this folder.
void addFaces(std::vector<Entry>& out);       // the bride's face and its layers, the groom
void addOutfits(std::vector<Entry>& out);     // dresses, jewellery, the couple, characters
void addBodyCare(std::vector<Entry>& out);    // hand, foot, spa, mehndi, haldi
void addCeremony(std::vector<Entry>& out);    // rings, car, card, Ganesh, wedding, house props
void addScreens(std::vector<Entry>& out);     // backgrounds, cards, buttons, panels, particles

// Every entry of every part, by match.
const std::map<std::string, Draw>& entries();
// The template for this picture (by its name, then its pattern), or nullptr.
const Draw* findTemplate(const PictureSpec& pic);

}  // namespace mg::assets::art
