#pragma once

#include "engine/graphics/EngineImage.h"

/// The file formats behind `EngineImage`.
namespace engine::codecs {

std::optional<EngineImage> DecodePng(std::string_view bytes);
std::optional<EngineImage> DecodeJpeg(std::string_view bytes);

bool SavePng(const EngineImage& image, const std::string& path);
bool SaveJpeg(const EngineImage& image, const std::string& path);

} // namespace engine::codecs
