/*
 * Looks up and sets a material's named colours and floats, and makes copies whose names carry the
 * suffix once.
 */
#include "engine/render/Material.h"

namespace engine {

bool Material::HasProperty(std::string_view property) const {
    return colors.contains(property) || floats.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    const auto found = colors.find(property);
    return found != colors.end() ? found->second : kBlack;
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats.find(property);
    return found != floats.end() ? found->second : 0;
}

void Material::SetColor(std::string_view property, Color value) {
    colors[std::string(property)] = value;
}

void Material::SetFloat(std::string_view property, float value) {
    floats[std::string(property)] = value;
}

std::shared_ptr<Material> Material::Instance() const {
    const auto instance = std::make_shared<Material>(*this);
    // Taking the suffix off first keeps it from piling up: "Stone" and "Stone (Instance)" both
    // give "Stone (Instance)". The texture stays shared with the original, since only its pointer
    // is copied.
    instance->name = std::string(BaseName()).append(kInstanceSuffix);
    return instance;
}

std::string_view Material::BaseName() const {
    // A view into `name`, valid only until the name changes.
    return std::string_view(name).substr(0,
                                         name.size() - (name.ends_with(kInstanceSuffix) ? kInstanceSuffix.size() : 0));
}

void Material::Loaded() const {
    if (texture)
        texture->DecodeSoon();
}

} // namespace engine
