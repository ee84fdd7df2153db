#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// What whoever installs the app decides. Read-only.
namespace Quillon::Settings {

using Values = std::map<std::string, std::string, std::less<>>;

/// Keys are lower case: Settings::Get("service_url").
std::string Get(std::string_view pKey, std::string_view pDefault = {});

/// Reads "key = value" lines; a variable named by the prefix and the key in upper case overrides each.
Values Load(const std::filesystem::path& pFile, std::string_view pVariablePrefix);

} // namespace Quillon::Settings
