#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"

class Image;

inline namespace CFramework {

/// The special ways to draw an image. An image has one at a time.
namespace UIShader {

enum class Material { Plain, Gray, Vague };

void SetUIGray(const Ref<Image>& image);
/// Blurred.
void SetUIVague(const Ref<Image>& image);
/// "Custom/UI-Gray" or "Custom/UI-Vague"; any other name leaves the image plain.
void SetUIMaterial(std::string_view shader, const Ref<Image>& image);
std::optional<Material> GetMaterial(std::string_view shader);
void Recovery(const Ref<Image>& image);

}  // namespace UIShader

}  // namespace CFramework
