#pragma once

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <source_location>

namespace Quillon::Kinetra {

/// The app's logger. Each line names the class and the method that wrote it.
///     RDebug::LogError("no such team");      RDebug::LogFormat(" Unloading bundle: {0}", name);
class RDebug {
public:
    enum Filter { None = 1, Logs = 2, Warnings = 4 };

    static constexpr std::string_view GRAY = "#B4B4B4";
    static constexpr std::string_view RED_DARK = "#9e0800";
    static constexpr std::string_view PINK_DARK = "#cf0198";
    static constexpr std::string_view GREEN = "#11e802";
    static constexpr std::string_view BLUE = "#3676ff";

    using Caller = std::source_location;

    /// A format with its colours and its caller, made from a text or as {text, class colour, method colour}.
    struct Pattern {
        Pattern(const char* pText, std::string_view pClassColour = GRAY, std::string_view pMethodColour = GRAY,
                Caller pCaller = Caller::current())
            : text(pText), classColour(pClassColour), methodColour(pMethodColour), caller(pCaller) {}

        std::string_view text, classColour, methodColour;
        Caller caller;
    };

    /// Which kinds are written besides errors. None are until it is set.
    static void SetFilter(int pFilter);
    /// Writes the development format, with colour tags, in place of the device's.
    static void SetColoured(bool pColoured);

    static void Log(std::string_view pMessage, std::string_view pClassColour = GRAY,
                    std::string_view pMethodColour = GRAY, Caller pCaller = Caller::current());
    static void LogWarning(std::string_view pMessage, std::string_view pClassColour = GRAY,
                           std::string_view pMethodColour = GRAY, Caller pCaller = Caller::current());
    static void LogError(std::string_view pMessage, std::string_view pClassColour = GRAY,
                         std::string_view pMethodColour = GRAY, Caller pCaller = Caller::current());
    /// A line with the caller alone.
    static void Stack(std::string_view pClassColour = GRAY, std::string_view pMethodColour = GRAY,
                      Caller pCaller = Caller::current());

    static void LogFormat(const Pattern& pPattern, const auto&... pArgs) { Expand(Level::Info, pPattern, pArgs...); }
    static void LogWarningFormat(const Pattern& pPattern, const auto&... pArgs) {
        Expand(Level::Warning, pPattern, pArgs...);
    }
    static void LogErrorFormat(const Pattern& pPattern, const auto&... pArgs) {
        Expand(Level::Error, pPattern, pArgs...);
    }

private:
    using Level = Quillon::Log::Level;

    static bool Passes(Level pLevel);
    static void Write(Level pLevel, std::string_view pMessage, std::string_view pClassColour,
                      std::string_view pMethodColour, const Caller& pCaller);
    static void Expand(Level pLevel, const Pattern& pPattern, const auto&... pArgs) {
        if (Passes(pLevel))
            Write(pLevel, Text::Format(pPattern.text, pArgs...), pPattern.classColour, pPattern.methodColour,
                  pPattern.caller);
    }
};

} // namespace Quillon::Kinetra
