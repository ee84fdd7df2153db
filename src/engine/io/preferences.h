#pragma once

#include <string>
#include <string_view>

/// Small flags that the app keeps in its data folder. Every change is written at once, and again later if that failed.
namespace Quillon::Preferences {

bool HasKey(std::string_view pKey);
int GetInt(std::string_view pKey, int pDefault = 0);
std::string GetString(std::string_view pKey, std::string_view pDefault = {});
void SetInt(std::string_view pKey, int pValue);
void SetString(std::string_view pKey, std::string_view pValue);
/// Writes the flags again if their last write failed. The engine calls it every half minute and as it stops.
void SaveAgain();

} // namespace Quillon::Preferences
