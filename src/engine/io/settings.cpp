/*
 * Collects settings from the lines of a file and then from environment variables, both parsed by
 * Take, and looks them up in the values that the engine holds.
 */
#include "engine/io/settings.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/io/files.h"

#include <QProcessEnvironment>

namespace Quillon::Settings {
namespace {

// Only the first '=' splits, so "a=b=c" gives "a" the value "b=c". Lines without one are dropped.
void Take(Values& pValues, std::string_view pLine) {
    const size_t equals = pLine.find('=');
    const std::string key = Text::Lower(Text::Trim(pLine.substr(0, equals)));
    if (equals != std::string_view::npos && !key.starts_with('#'))
        pValues[key] = Text::Trim(pLine.substr(equals + 1));
}

} // namespace

std::string Get(std::string_view pKey, std::string_view pDefault) {
    const Values& values = Engine::Given().settings;
    const auto found = values.find(pKey);
    return found == values.end() ? std::string(pDefault) : found->second;
}

Values Load(const std::filesystem::path& pFile, std::string_view pVariablePrefix) {
    Values values;
    for (const std::string& line : Text::Split(Files::Read(pFile).value_or(""), '\n'))
        Take(values, line);
    // Runs after the file, so a variable overrides its entry. With the prefix "APP_", "APP_x=1" is
    // taken as "x=1".
    for (const QString& variable : QProcessEnvironment::systemEnvironment().toStringList())
        if (const std::string line = variable.toStdString(); line.starts_with(pVariablePrefix))
            Take(values, line.substr(pVariablePrefix.size()));
    return values;
}

} // namespace Quillon::Settings
