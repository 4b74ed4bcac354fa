#include "framework/ui/widgets/UIShader.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

inline namespace CFramework {

namespace UIShader {
namespace {

void Apply(Material material, Image& image) {
    image.SetGrey(material == Material::Gray);
    image.SetBlurred(material == Material::Vague);
}

}  // namespace

void SetUIGray(const Ref<Image>& image) { Apply(Material::Gray, *image); }

void SetUIVague(const Ref<Image>& image) { Apply(Material::Vague, *image); }

void SetUIMaterial(std::string_view shader, const Ref<Image>& image) {
    Apply(GetMaterial(shader).value_or(Material::Plain), *image);
}

std::optional<Material> GetMaterial(std::string_view shader) {
    if (shader == "Custom/UI-Gray") return Material::Gray;
    if (shader == "Custom/UI-Vague") return Material::Vague;
    Log::Info("null");
    return std::nullopt;
}

void Recovery(const Ref<Image>& image) { Apply(Material::Plain, *image); }

}  // namespace UIShader

}  // namespace CFramework
