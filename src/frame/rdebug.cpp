/*
 * Filters log lines, works out the writer's class and method from the caller's signature, and
 * hands the finished text to the engine's log. The public methods end in Write, which asks Passes
 * first. The filter and the colour switch are shared by all callers.
 */
#include "frame/rdebug.h"

#include "engine/core/per_run.h"

namespace Quillon::Kinetra {

namespace {

PerRun<int> s_LogFilter;
PerRun<bool> s_Coloured;

/// The class and the method in a compiler's signature, such as "static void Space::Class::Method(int)". A lambda
/// counts as the method around it.
std::pair<std::string_view, std::string_view> SplitSignature(std::string_view pSignature) {
    size_t start = 0, separator = std::string_view::npos, end = 0;
    // Angle brackets change the depth, so spaces, colons and parentheses inside template arguments
    // are passed over. The first parenthesis outside them ends the scan.
    for (int depth = 0; end < pSignature.size() && (depth > 0 || pSignature[end] != '('); ++end) {
        const char character = pSignature[end];
        depth += (character == '<') - (character == '>');
        if (depth == 0 && character == ' ') {
            // A return type can hold :: as well, so a separator found before this space is
            // dropped.
            start = end + 1;
            separator = std::string_view::npos;
        } else if (depth == 0 && pSignature.substr(end, 2) == "::") {
            // The last separator wins: the example above gives "Space::Class" and "Method".
            separator = end;
        }
    }
    // A free function outside any namespace gets an empty class name.
    if (separator == std::string_view::npos)
        return {{}, pSignature.substr(start, end - start)};
    return {pSignature.substr(start, separator - start), pSignature.substr(separator + 2, end - separator - 2)};
}

} // namespace

void RDebug::SetFilter(int pFilter) {
    s_LogFilter = pFilter;
}

void RDebug::SetColoured(bool pColoured) {
    s_Coloured = pColoured;
}

void RDebug::Log(std::string_view pMessage, std::string_view pClassColour, std::string_view pMethodColour,
                 Caller pCaller) {
    Write(Level::Info, pMessage, pClassColour, pMethodColour, pCaller);
}

void RDebug::LogWarning(std::string_view pMessage, std::string_view pClassColour, std::string_view pMethodColour,
                        Caller pCaller) {
    Write(Level::Warning, pMessage, pClassColour, pMethodColour, pCaller);
}

void RDebug::LogError(std::string_view pMessage, std::string_view pClassColour, std::string_view pMethodColour,
                      Caller pCaller) {
    Write(Level::Error, pMessage, pClassColour, pMethodColour, pCaller);
}

void RDebug::Stack(std::string_view pClassColour, std::string_view pMethodColour, Caller pCaller) {
    Write(Level::Info, {}, pClassColour, pMethodColour, pCaller);
}

bool RDebug::Passes(Level pLevel) {
    // Errors pass under any filter, even 0. With a filter of 2, information passes and warnings do
    // not, since 2 & 4 is 0.
    return pLevel == Level::Error || (*s_LogFilter & (pLevel == Level::Info ? Logs : Warnings)) != 0;
}

void RDebug::Write(Level pLevel, std::string_view pMessage, std::string_view pClassColour,
                   std::string_view pMethodColour, const Caller& pCaller) {
    if (!Passes(pLevel))
        return;
    // The caller is handed down from the public method's default argument, so this names the code
    // that logged and not a method of the logger.
    const auto [type, method] = SplitSignature(pCaller.function_name());
    // The plain form puts nothing between method and message, so a message has to bring its own
    // space.
    Quillon::Log::Write(pLevel, *s_Coloured ? fmt::format("[<color={}>{}</color>]::<b><color={}>{}</color></b>{}{}",
                                                          pClassColour, type, pMethodColour, method,
                                                          pMessage.empty() ? "" : " ", pMessage)
                                            : fmt::format("++++++++++[{}]::{}{}", type, method, pMessage));
}

} // namespace Quillon::Kinetra
