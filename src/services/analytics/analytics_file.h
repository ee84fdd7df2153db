#pragma once

#include "frame/analytics_token.h"

#include <filesystem>

/// Where analytics events end: one JSON object a line in the data folder. Nothing leaves the device.
namespace Quillon::Kinetra::AnalyticsFile {

/// A file that would grow beyond this loses its older half.
inline constexpr size_t MAX_BYTES = 256 * 1024;

std::filesystem::path Path();
/// An event with two parameters of one name is refused with an error line.
void CustomEvent(std::string_view pName, const std::vector<AnalyticsTokenParam>& pParameters = {});

} // namespace Quillon::Kinetra::AnalyticsFile
