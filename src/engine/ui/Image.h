#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class HoleMask;
struct Material;
struct Sprite;

/// Stretch keeps the corners of a sprite that has a border. Fit keeps its shape inside the rectangle, and Cover
/// keeps its shape by cropping it.
ENGINE_ENUM(ImageMode, Stretch, Fit, Cover, Tile);
/// The way an image fills as its amount grows. Clockwise starts at the top.
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise);

/// A sprite. Without one, a stretched image is a box of plain colour and any other is empty.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    /// None for the ordinary look.
    std::shared_ptr<Material> material;
    ImageMode mode = ImageMode::Stretch;
    /// The part that shows, from 0 to 1. A sprite with a border gets shorter; any other is cut off.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    /// The size of the sprite's border, or of its tiles, against the size they were drawn at.
    float spriteScale = 1;
    /// Cuts through the image while it is running.
    Handle<HoleMask> hole;
    /// Shown in place of the sprite while it is set; for a control's states.
    std::shared_ptr<Sprite> overrideSprite;

    ENGINE_DERIVED_FIELDS(Graphic, sprite, material, mode, fillAmount, fillDirection, spriteScale, hole);

    float PreferredLength(int axis, float width) override;
    void Paint(Painter& painter, const Area& area) override;

private:
    /// The part of a box that the fill amount leaves.
    Area Filled(Area area) const;
    void PaintPlain(Painter& painter, const Area& area, const Area& uv) const;
};

} // namespace engine
