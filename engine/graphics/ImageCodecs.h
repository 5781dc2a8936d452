#pragma once

#include "engine/graphics/EngineImage.h"

#include <utility>

/// The file formats behind `EngineImage`.
namespace engine::codecs {

std::optional<EngineImage> DecodePng(std::string_view bytes);
/// The width and height in a PNG's header, when they are sane and the file's chunks run whole from there to its end.
/// The pixels are not looked at.
std::optional<std::pair<int, int>> WholePngSize(std::string_view bytes);
std::optional<EngineImage> DecodeJpeg(std::string_view bytes);

bool SavePng(const EngineImage& image, const std::string& path);
bool SaveJpeg(const EngineImage& image, const std::string& path);

} // namespace engine::codecs
