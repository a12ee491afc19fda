/*
 * Checks that an address is plain http or https, then passes it to an installable browser callback
 * and logs the outcome.
 */
#include "engine/render/Application.hpp"

#include <cctype>

#include "engine/Debug.hpp"

namespace engine {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
} // namespace

bool Application::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // A browser launcher may read spaces or control bytes as more arguments.
    for (char c : url) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not negative and mistaken
        // for control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

// False covers three cases: address refused, no browser installed, or the browser callback
// reporting failure.
bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Application.OpenURL: refused \"" + std::string(url) +
                          "\": only http and https addresses without spaces are opened");
        return false;
    }
    const std::string address(url);
    if (!browser) {
        Debug::Log("Application.OpenURL: " + address + " (no browser here; not opened)");
        return false;
    }
    Debug::Log("Application.OpenURL: " + address);
    if (!browser(address)) {
        Debug::LogWarning("Application.OpenURL: the browser could not open " + address);
        return false;
    }
    return true;
}

} // namespace engine
