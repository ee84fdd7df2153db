#include "services/analytics/analytics_file.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quillon::Kinetra::AnalyticsFile {

namespace {

using Json = nlohmann::ordered_json;

/// Appending waits for no disk, so an event never holds up a frame. Only a new or a full file is written whole, and
/// so is one still on its way to the disk, which would be put over what was appended to the one there.
bool Append(const std::string& pLine) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(Path(), missing);
    if (!missing && !Files::Pending(Path()) && size + pLine.size() <= MAX_BYTES)
        return static_cast<bool>(std::ofstream(Path(), std::ios::app) << pLine << std::flush);

    std::string kept = Files::Read(Path()).value_or("");
    if (kept.size() + pLine.size() > MAX_BYTES) {
        const size_t lineEnd = kept.find('\n', kept.size() - std::min(kept.size(), MAX_BYTES / 2));
        kept.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    }
    return static_cast<bool>(Files::Write(Path(), kept + pLine));
}

} // namespace

std::filesystem::path Path() {
    return Files::DataFolder() / "analytics.jsonl";
}

void CustomEvent(std::string_view pName, const std::vector<AnalyticsTokenParam>& pParameters) {
    Json parameters = Json::object();
    for (const auto& parameter : pParameters) {
        if (parameters.contains(parameter.Name())) {
            Log::Error(fmt::format("The event {} has two parameters named {}", pName, parameter.Name()));
            return;
        }
        std::visit([&](const auto& pValue) { parameters[parameter.Name()] = pValue; }, parameter.Value());
    }
    const Json event = {
        {"at", Time::UtcNow().toString(Qt::ISODate).toStdString()}, {"event", pName}, {"parameters", parameters}};
    if (!Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n'))
        Log::Warning(fmt::format("The event {} could not be recorded", pName));
}

} // namespace Quillon::Kinetra::AnalyticsFile
