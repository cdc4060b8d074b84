#pragma once

#include <string>
#include <vector>

namespace Host {

/// What the application asks of the operating system. The requests are kept for the engine's owner to act on.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();

    /// Has the store page or the browser open an address.
    static void OpenUrl(std::string url);
    static const std::vector<std::string>& OpenedUrls();

    /// The frames a second that the owner is asked to run; 60 at first.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

}  // namespace Host
